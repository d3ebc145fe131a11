#pragma once

#include "ObjectLayers/ObjectLayer.h"
#include "Scene/Scene.h"

class BonusListLayer;
class ItemListLayer;

// The play screen: the item bar above, the arrows below, and between them a stack of room views with the
// hub at the bottom.
class GameScene : public Brisel::Scene {
public:
    static Ref<GameScene> create() { return Engine::create<GameScene>(); }
    bool init();
    ~GameScene() override;

    void addObjectLayer(Ref<ObjectLayer> view);
    // Refreshes the view that is uncovered, then fades the top ones out. The hub stays, and while one pop
    // is under way another is ignored.
    void removeObjectLayer(int count = 1);
    // Bottom first.
    std::vector<Ref<ObjectLayer>> getObjectLayers() const { return objectLayers; }
    ObjectLayer* getTopLayer() const { return objectLayers.back(); }
    // Refreshes the views that are visible.
    void loadObjectLayers();
    Ref<ObjectLayer> getFirstRoom() const;
    void setupDefaultRoom() { addObjectLayer(getFirstRoom()); }

    ItemListLayer* getItemListLayer() const { return itemListLayer; }
    BonusListLayer* getBonusListLayer() const { return bonusListLayer; }

    // The arrows for the hub, the back button for any other view.
    void setBtnVisble(const ObjectLayer* view);
    void setBtnVisble(bool left, bool right, bool back);
    // False turns off the back button and the header.
    void setTouchBlockEnabled(bool enabled);
    // An OK dialog, a second from now.
    void showFrameLayer(const std::string& text, Callback onOk);
    // Collects the reward of a video that the host has finished playing. Asked every half second.
    void rewardUpdate(float seconds);

    using Brisel::Scene::touch, Brisel::Scene::touchMoved, Brisel::Scene::touchEnded;
    void touch(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    virtual void touchCancelled(Vec2 point);

    void showParticle() {}
    void hiddenParticle() {}
    void adjusumentBarSize() {}

protected:
    void onSceneShown() override;

private:
    void setupLayout();
    void setupButtons();
    void welcomePlayer();

    static constexpr float REWARD_POLL_SECONDS = 0.5f;

    Vec2 touchStart;
    // The item bar and the animal counter are in the header, the arrows and the back button in the footer.
    Widget *header = nullptr, *footer = nullptr;
    Node* roomContainer = nullptr;
    Widget *backButton = nullptr, *leftButton = nullptr, *rightButton = nullptr, *touchBlocker = nullptr;
    ItemListLayer* itemListLayer = nullptr;
    BonusListLayer* bonusListLayer = nullptr;
    std::vector<Ref<ObjectLayer>> objectLayers;
    int closingCount = 0;
};
