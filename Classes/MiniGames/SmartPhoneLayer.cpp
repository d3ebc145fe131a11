/*
 * Runs the phone's home screen: three icons that open the store or a game, a status bar, and a
 * lock screen laid over them until the pattern is in. setupObjects finds the nodes and must come
 * before loadLayer, which uses them to set the game icons from the conditions met so far. The
 * first load after the store's password was accepted plays the install of the second game, timed
 * by delayed callbacks from startInstall to lightUpNewIcon.
 */
#include "MiniGames/SmartPhoneLayer.h"

#include "Engine/UI/Slider.h"
#include "MiniGames/GameLayer.h"
#include "MiniGames/PineappleStore.h"
#include "MiniGames/Reveal.h"

namespace {

constexpr float ICON_SCALE = 0.8f;
constexpr float STATUS_BAR_HEIGHT = 30;
constexpr uint8_t INSTALLING_GREY = 128;

Sprite* labelOf(const Node* icon) {
    return icon->child<Sprite>(ObjectName::LABEL);
}

void relabel(const Node* icon, const char* picture, float scale) {
    labelOf(icon)->loadPicture(picture);
    labelOf(icon)->setScale(scale);
}

Color grey(int level) {
    const auto channel = static_cast<uint8_t>(level);
    return {channel, channel, channel};
}

} // namespace

void SmartPhoneLayer::setupObjects() {
    if (!isComplate(ConditionType::PHONE_UNLOCKED)) {
        lockScreen = PassCodeDisplay::create();
        addChild(lockScreen);
    }
    storeIcon = widget(numbered(ObjectName::ICON, 1));
    firstGameIcon = widget(numbered(ObjectName::ICON, 2));
    secondGameIcon = widget(numbered(ObjectName::ICON, 3));
    gauge = node(ObjectName::GAUGE);
    if (!isJapanese()) {
        relabel(firstGameIcon, Constants::ImageFileName::GAME_TITLE_EN_1, 0.44f);
        relabel(secondGameIcon, Constants::ImageFileName::GAME_TITLE_EN_2, 0.46f);
    }
    setupIcons();
    createStatusBar();
}

void SmartPhoneLayer::setupIcons() {
    opens<PineappleStore>(storeIcon);
    opens<GameLayer>(firstGameIcon, ItemType::MINI_GAME_1);
    opens<GameLayer>(secondGameIcon, ItemType::MINI_GAME_2);
}

void SmartPhoneLayer::createStatusBar() {
    statusBar = loadLayout(STATUS_BAR);
    statusBar->setPositionY(getSize().height - STATUS_BAR_HEIGHT);
    statusBar->setOpacity(0);
    statusBar->runAction(fadeIn(0.2f));
    addChild(statusBar);
}

void SmartPhoneLayer::loadLayer() {
    const bool installed = isComplate(ConditionType::MINI_GAME_2_INSTALLED);
    firstGameIcon->setTouchEnabled(!isComplate(ConditionType::MINI_GAME_1_CLEARED) || isBonusStage());
    secondGameIcon->setTouchEnabled(!isComplate(ConditionType::MINI_GAME_2_CLEARED) || isBonusStage());
    secondGameIcon->setScale(installed ? ICON_SCALE : 0);

    if (!installed && isComplate(ConditionType::STORE_PASSWORD_ACCEPTED)) {
        // Recorded before the animation begins, so a later load finds the game installed and shows
        // its icon at ICON_SCALE instead of installing again.
        complate(ConditionType::MINI_GAME_2_INSTALLED);
        startInstall();
    }
    revealReward(*this, statusBar);
}

void SmartPhoneLayer::startInstall() {
    labelOf(secondGameIcon)->setOpacity(0);
    after(0.5f, [this] {
        ignoreInput(5);
        secondGameIcon->setColor(grey(INSTALLING_GREY));
        secondGameIcon->runAction(scaleTo(0.2f, ICON_SCALE));
        gauge->runAction(sequence(delay(0.5f), fadeIn(0.2f)));
        countInstallUp();
    });
    after(5, [this] {
        gauge->setVisible(false);
        lightUpNewIcon();
    });
}

void SmartPhoneLayer::countInstallUp() {
    // Percent 1 comes at 0.7 s, just as the gauge ends its 0.5 s delay and 0.2 s fade; percent 51
    // comes at 0.7 + 0.04 * 50 = 2.7 s.
    for (int percent = 1; percent <= 100; ++percent)
        after(0.7f + 0.04f * (percent - 1), [this, percent] {
            gauge->child<Text>("%")->setText(std::to_string(percent) + "%");
            gauge->child<Engine::LoadingBar>(ObjectName::GAUGE)->setPercent(percent);
        });
}

// The step runs from 0 to 127, so over 1.27 s the grey climbs from 128 to 255 and the label's
// opacity from 0 to 254, neither overflowing a byte.
void SmartPhoneLayer::lightUpNewIcon() {
    for (int step = 0; INSTALLING_GREY + step <= 255; ++step)
        after(0.01f * step, [this, step] {
            secondGameIcon->setColor(grey(INSTALLING_GREY + step));
            labelOf(secondGameIcon)->setOpacity(2 * step);
        });
}

void SmartPhoneLayer::close(Callback done) {
    ObjectLayer::close(std::move(done));
    statusBar->runAction(fadeOut(0.2f));
    if (isLocked())
        lockScreen->fadeAway(0.2f);
}

// Touches go to the lock screen only while the phone is locked; after that they are dropped here,
// and the icons answer as widgets.
void SmartPhoneLayer::tellLockScreen(void (BaseLayer::*hook)(Vec2), Vec2 point) {
    if (isLocked())
        std::invoke(hook, *lockScreen, point);
}
