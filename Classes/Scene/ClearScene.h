#pragma once

#include "Scene/Scene.h"

// The ending. The camera draws back from the open cottage, then closes in on it again, or on the animals
// if all eight were found. Building it records the escape and sets up a fresh hunt.
class ClearScene : public Brisel::Scene {
public:
    static Ref<ClearScene> create() { return make<ClearScene>(); }
    ClearScene();

    // Back to the title, once however often it is asked.
    void sceneTransition();
    // Pays no heed to the modal lock. The closing words tap silently, everything else with a click.
    void setWidgetEvent(Widget* widget, Callback callback);

private:
    void createButtons();
    void localize();
    void runAnimation();
    void onTextTapped();
    void showNextLayer();
    void showFrameLayer();
    void setButtonsEnabled(bool enabled);

    // Counted before the hunt is reset.
    const bool allAnimals;
    bool leaving = false;
    Node* background = nullptr;
    Widget *panel = nullptr, *text = nullptr;
    Button *reviewButton = nullptr, *titleButton = nullptr;
};
