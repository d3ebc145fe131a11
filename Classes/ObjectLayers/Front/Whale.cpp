/*
 * Shows the whale asleep, waking or singing, according to the shared conditions. Setup starts the
 * snoring while the whale is not yet awake. Once the clock is solved, a load reaches getupWhale()
 * through openOnce, which stops those loops and brings up the door's hotspot. When the song is
 * due, sing() makes it a prize to tap.
 */
#include "ObjectLayers/Front/Whale.h"

#include "ObjectLayers/Front/Clock.h"
#include "ObjectLayers/Front/Door.h"
#include "ObjectLayers/Front/FrontWall.h"

namespace {

constexpr int SLEEP_MARKS = 3;

} // namespace

void Whale::setupObjects() {
    opens<Clock>(ObjectName::CLOCK);
    opens<Door>(ObjectName::OBJ);
    if (!isComplate(ConditionType::WHALE_AWAKE))
        sleepAction();
}

void Whale::loadLayer() {
    FrontWall::showExitPills(*this);
    const bool rung = isComplate(ConditionType::CLOCK_SOLVED);
    showIf(ObjectName::OBJ, isComplate(ConditionType::WHALE_AWAKE));
    // "clock" and "door" are the ice on them.
    opaqueIf(ObjectName::CLOCK, !isUse(ItemType::KETTLE));
    showIf(ObjectName::CLOCK, !rung);
    showIf(ObjectName::DOOR, !isComplate(ConditionType::DOOR_ICE_BROKEN));
    showIf(ObjectName::EYE, !rung);
    opaqueIf(ObjectName::WHALE, FrontWall::isWhaleAtDoor());

    if (FrontWall::isWhaleSinging() && node(ObjectName::ACTION_)->runningActionCount() == 0)
        sing();
    openOnce(rung, ConditionType::WHALE_AWAKE, [this] { getupWhale(); });
}

// It snores, and three Zs come up one after another and fade together.
void Whale::sleepAction() {
    animate(ObjectName::WHALE, repeatForever(sequence([] { playSound(Sound::WHALE); }, delay(1.5f))));
    for (int index = 0; index < SLEEP_MARKS; ++index) {
        // The lags are 0, 0.3 and 0.6, so the marks start at 0.5, 0.8 and 1.1 seconds. Each hold
        // is shorter by the same lag, which keeps the three loops equally long and in step.
        const float lag = 0.3f * index;
        animate(numbered(index + 1), repeatForever(sequence(delay(0.5f + lag), flash(0, 1 - lag, 0.3f))));
    }
}

void Whale::getupWhale() {
    blockTouches(2);
    for (int mark = 1; mark <= SLEEP_MARKS; ++mark) {
        node(numbered(mark))->stopAllActions();
        hide(numbered(mark));
    }
    // The snore loops on this node, so without the stop it would go on sounding after the whale
    // has faded.
    node(ObjectName::WHALE)->stopAllActions();
    animate(ObjectName::WHALE, delay(1), fadeOut(1));
    reveal(ObjectName::OBJ);
    front()->runAction(repeat(sequence(moveBy(0.1f, {5, 0}), moveBy(0.1f, {-5, 0})), 10));
}

void Whale::sing() {
    Widget* song = widget(ObjectName::ACTION_);
    setBonusGameItem(LocationType::WHALE, song);
    song->setTouchEnabled(true);
    song->runAction(pulsing());
    danceNotes(node(NOTES));
}

void Whale::setBonusGameItem(LocationType location, Widget* song) {
    // The qualified name is needed because this class's two-argument version hides the inherited
    // one.
    ObjectLayer::setBonusGameItem(location, song, [this, song] {
        song->stopAllActions();
        animate(ObjectName::WHALE, fadeOut(0.2f));
        hide(NOTES);
    });
}
