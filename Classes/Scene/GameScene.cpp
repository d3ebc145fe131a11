/*
 * Runs the play screen around a stack of room views. init() builds the layout, pushes the first
 * room, wires the buttons and adds the layer that feeds touch() and its siblings. addObjectLayer()
 * and removeObjectLayer() keep the children of roomContainer and the list objectLayers in step,
 * and closingCount marks a pop under way. Arrows and touches go to the top view, so the stack must
 * not be empty once play begins. Timers bring the banners and music and poll for a reward.
 */
#include "Scene/GameScene.h"

#include "Layer/BonusListLayer.h"
#include "Layer/FrameLayer.h"
#include "Layer/ItemListLayer.h"
#include "Layer/TutorialLayer.h"
#include "Manager/CsvManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Native/AdManager.h"
#include "Native/NativeLauncher.h"
#include "ObjectLayers/HomeLayer.h"
#include "Scene/Interface.h"

namespace Name = Constants::GameScene;

namespace {

constexpr int TOUCH_BLOCKER_TAG = 0;
// The memo opens on a swipe that starts to the right of this x and goes further left than this distance.
constexpr float MEMO_EDGE = 600, MEMO_SWIPE = 40;

void playRoomMusic() {
    auto& sound = SoundManager::getInstance();
    if (isComplate(ConditionType::RECORDER_PLAYED))
        sound.play(Sound::BGM_GAME2, SoundManager::BGM_GAME_VOLUME2);
    else
        sound.play(Sound::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
}

} // namespace

bool GameScene::init() {
    after(1.5f, [] {
        NativeLauncher::showFooterBanner();
        NativeLauncher::showHeaderBanner();
    });
    after(2.5f, playRoomMusic);

    // The order matters: pushing the first room needs roomContainer and sets the visibility of the
    // three buttons, all of which setupLayout() finds.
    setupLayout();
    setupDefaultRoom();
    setupButtons();

    const auto interface = Interface::create();
    interface->setScene(this);
    interface->setGlobalZ(Constants::ZOrder::INTERFACE);
    addChild(interface);

    every(REWARD_POLL_SECONDS, [this] { rewardUpdate(REWARD_POLL_SECONDS); });
    CsvManager::getInstance().saveAll();
    welcomePlayer();
    return true;
}

GameScene::~GameScene() {
    NativeLauncher::hideBanners();
}

void GameScene::setupLayout() {
    const auto root = loadLayout(Name::NAME);
    addChild(root);
    roomContainer = root->child(Name::LAYER);
    touchBlocker = root->child<Widget>(TOUCH_BLOCKER_TAG);

    header = root->child<Widget>(Name::HEADER);
    footer = root->child<Widget>(Name::FOOTER);
    leftButton = footer->child<Widget>(Name::LEFT);
    rightButton = footer->child<Widget>(Name::RIGHT);
    backButton = footer->child<Widget>(Name::BACK);

    const auto bar = ItemListLayer::create();
    const auto counter = BonusListLayer::create();
    header->addChild(itemListLayer = bar);
    header->addChild(bonusListLayer = counter);
}

void GameScene::setupButtons() {
    const auto wire = [](Widget* button, Callback action) {
        BaseLayer::setWidgetEvent(button, [action] {
            action();
            playSound(Sound::SWITCHNG, 0.5f);
        });
    };
    wire(backButton, [this] { removeObjectLayer(); });
    wire(leftButton, [this] { getTopLayer()->switchThePoint(ObjectLayer::Direction::LEFT); });
    wire(rightButton, [this] { getTopLayer()->switchThePoint(ObjectLayer::Direction::RIGHT); });
}

void GameScene::welcomePlayer() {
    if (isComplate(ConditionType::TUTORIAL_SHOWN)) {
        MemoManager::getInstance().memoEnabled = true;
        return;
    }
    // Covers the second before the tutorial is added and one second after it.
    blockTouches(2);
    after(1, [this] { addChild(TutorialLayer::create()); });
}

// A kill in the second after the eighth find leaves a hunt with nothing more to find.
void GameScene::onSceneShown() {
    if (SceneManager::currentScene == this)
        BonusListLayer::endHuntIfComplete();
}

Ref<ObjectLayer> GameScene::getFirstRoom() const {
    return HomeLayer::create();
}

void GameScene::addObjectLayer(Ref<ObjectLayer> view) {
    roomContainer->addChild(view);
    objectLayers.push_back(view);
    setBtnVisble(view);
    // The view below shows through until the new one has faded in.
    after(ObjectLayer::duration, [this] {
        // Tested when the timer fires, as the stack may have changed since. If the player goes
        // back during the fade in, the view below is being uncovered and must stay visible; if the
        // pop is already over, there may be no second view to hide.
        if (objectLayers.size() >= 2 && closingCount == 0)
            objectLayers.end()[-2]->setVisible(false);
    });
}

void GameScene::removeObjectLayer(int count) {
    // A copy, because the callbacks below erase from objectLayers; it also keeps the views alive
    // throughout the loop.
    const auto views = objectLayers;
    // The lowest view is never counted: with three views a count of 5 becomes 2, and with one view
    // it becomes 0 and nothing happens.
    count = std::min<int>(count, std::ssize(views) - 1);
    if (count <= 0 || closingCount > 0)
        return;

    AdManager::getInstance().hideNativeMovie();
    // The whole count is set before the first close, so it reaches 0 only when the last view has
    // gone.
    closingCount = count;
    // Works from the top down, readying each lower view before the one above it closes. With hub,
    // A and B and a count of 2, A is shown and refreshed under B, then the hub under A.
    for (auto upper = views.rbegin(); upper != views.rbegin() + count; ++upper) {
        ObjectLayer* lower = upper[1];
        lower->setVisible(true);
        lower->loadLayer();
        (*upper)->close([this, view = upper->get()] {
            // The view leaves its parent while the stack still holds it; the erase comes after,
            // since it may drop the last reference.
            view->removeFromParent();
            std::erase_if(objectLayers, [view](const Ref<ObjectLayer>& held) { return held.get() == view; });
            --closingCount;
            AdManager::getInstance().showPanelView();
            setBtnVisble(getTopLayer());
        });
    }
}

void GameScene::loadObjectLayers() {
    // The loop walks a copy of the list, so a view that pushes or pops another while it refreshes
    // does not upset it.
    for (const auto& view : getObjectLayers())
        if (view->isVisible())
            view->loadLayer();
}

void GameScene::setBtnVisble(const ObjectLayer* view) {
    const bool isHub = dynamic_cast<const HomeLayer*>(view) != nullptr;
    setBtnVisble(isHub, isHub, !isHub);
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    leftButton->setVisible(left);
    rightButton->setVisible(right);
    backButton->setVisible(back);
}

void GameScene::setTouchBlockEnabled(bool enabled) {
    // True lets the back button answer and takes the blocker away; false does the reverse.
    backButton->setTouchEnabled(enabled);
    touchBlocker->setTouchEnabled(!enabled);
}

void GameScene::showFrameLayer(const std::string& text, Callback onOk) {
    after(1, [text, onOk] {
        FrameLayer::createWithText(FrameLayer::FrameType::OK, text, FrameLayer::fileName::HINT)
            ->setTouchEvent(onOk);
    });
}

void GameScene::rewardUpdate(float) {
    if (!NativeLauncher::isFinishRewardedVideoAd())
        return;
    // Cleared before the reward is given, so the next poll does not pay for the same video again.
    NativeLauncher::setRewardedVideoAdFlg(false);
    ProgressManager::getInstance().provideIncentive();
}

void GameScene::touch(Vec2 point) {
    getTopLayer()->touch(point);
    touchStart = point;
}

void GameScene::touchMoved(Vec2 point) {
    getTopLayer()->touchMoved(point);
    // A swipe that starts at x = 620 opens the memo once it passes 580; one that starts at 600 or
    // less never does.
    if (touchStart.x > MEMO_EDGE && touchStart.x - point.x > MEMO_SWIPE)
        MemoManager::getInstance().show();
}

void GameScene::touchEnded(Vec2 point) {
    getTopLayer()->touchEnded(point);
    // A start at zero lies left of MEMO_EDGE, so no later move counts as a swipe until a new touch
    // begins.
    touchStart = {};
}

void GameScene::touchCancelled(Vec2) {
    touchStart = {};
}
