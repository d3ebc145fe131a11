#pragma once

#include "Layer/NamedNodes.h"
#include "Manager/SceneManager.h"

// The title: the locked cottage by night, or after the escape the morning of the hunt. A tap starts the game.
class TitleScene : public Brisel::Scene {
public:
    static constexpr auto TITLE_EN = "title_en.png";
    static constexpr auto TITLE_CHANGE_EN = "title_challenge_en.png";

    static Ref<TitleScene> create() { return make<TitleScene>(); }
    TitleScene();

    // Draws a white curtain, then fades to the next scene.
    void sceneTransition(SceneManager::SceneType type);
    // Pays no heed to the modal lock.
    static void setWidgetEvent(Widget* image, Callback callback);

    // The title has no menu, so nothing leads to the members below.
    // Offers a new game.
    void showFrameLayer();
    // A picture in the middle of the screen, until it is tapped.
    void showImage(const char* file, bool hidden);
    void fadeLabels();
    void showReviewLayer() {}
    // Scrolls the scenery upwards.
    void update(float seconds) override;

private:
    void createButtons();
    void fadeImages();
    void showName();
    // The layout brings its own snow.
    void showSnow() {}

    NamedNodes nodes;
};
