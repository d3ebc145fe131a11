#include "ObjectLayers/Front/Clock.h"

#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"

namespace {

// In degrees a second, and degrees.
constexpr float LONG_SPEED = 120, SHORT_SPEED = 50;
constexpr float LONG_ANSWER = 270, SHORT_ANSWER = 330;
constexpr int TWO_HOURS = 60;

void turn(Widget* hand, float degrees) {
    const float rotation = hand->getRotation() + (hand->isTouchEnabled() ? degrees : 0);
    hand->setRotation(rotation > 360 ? rotation - 360 : rotation);
}

} // namespace

void Clock::setupObjects() {
    longHand = widget(ObjectName::LONG);
    shortHand = widget(ObjectName::SHORT);
    // "obj" is the ice, and goes on taking the taps when it has melted.
    onTap(ObjectName::OBJ, [this] {
        if (isSelected(ItemType::KETTLE) && isComplate(ConditionType::KETTLE_BOILED))
            melt();
        else if (isTransparent(ObjectName::OBJ))
            setAngle(longHand->isTouchEnabled() ? longHand : shortHand);
    });
}

void Clock::loadLayer() {
    opaqueIf(ObjectName::OBJ, !isUse(ItemType::KETTLE));
    if (isTransparent(ObjectName::OBJ))
        scheduleUpdate();
}

void Clock::update(float seconds) {
    turn(longHand, LONG_SPEED * seconds);
    turn(shortHand, SHORT_SPEED * seconds);
}

void Clock::melt() {
    ignoreInput(1);
    playSound(Sound::GREATE);
    useUp(ItemType::KETTLE);
    DataManager::getInstance().saveKettleIroriFlg(false);
    animate(ObjectName::OBJ, fadeOut(1));
    scheduleUpdate();
}

void Clock::setAngle(Widget* hand) {
    const int rotation = static_cast<int>(hand->getRotation());
    const int past = rotation % TWO_HOURS; // as negative as the rotation
    hand->setTouchEnabled(false);
    hand->runAction(rotateTo(0.1f, rotation - past + (past >= 0 ? 1 : -1) * TWO_HOURS / 2));
    ignoreInput(areHandsStopped() ? 0.5f : 0);
    playSound(Sound::CLOCK);

    // An earlier stop's check would find this hand still snapping, or ring the alarm a second time.
    stop(pendingCheck);
    pendingCheck = after(1, [this] { checkTime(); });
}

void Clock::checkTime() {
    if (longHand->getRotation() == LONG_ANSWER && shortHand->getRotation() == SHORT_ANSWER) {
        close();
        ignoreInput(1);
    } else if (areHandsStopped()) {
        longHand->setTouchEnabled(true);
        shortHand->setTouchEnabled(true);
    }
}

void Clock::close() {
    complate(conditionId);
    blockTouches(3);
    // The bell rings on after the view has gone.
    SceneManager::currentScene->runAction(
        repeat(sequence(delay(0.25f), [] { playSound(Sound::BELL, 0.6f); }), 10));
    after(2, leave);
}
