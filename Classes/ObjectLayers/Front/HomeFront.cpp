/*
 * Wires the front wall's hotspots and redraws the wall from the item and condition flags at each
 * load. The song is the one part that also depends on what is already running: its action count
 * decides whether a load starts it. The whale's opacity set during a load is read back by the tap
 * handler to pick the next view.
 */
#include "ObjectLayers/Front/Door.h"
#include "ObjectLayers/Front/ExtinguisherView.h"
#include "ObjectLayers/Front/FrontWall.h"
#include "ObjectLayers/Front/Golf.h"
#include "ObjectLayers/Front/Whale.h"
#include "ObjectLayers/HomeLayer.h"

namespace {

const std::string PENGUIN = numbered(1), FLIPPER = numbered(2);
const std::string SONG = numbered(ObjectName::WHALE, 2);

} // namespace

void HomeLayer::setupFrontObjects() {
    opens<ExtinguisherView>(frontWall.widget(ObjectName::LEFT));
    opens<Golf>(frontWall.widget(ObjectName::RIGHT));
    // The view is chosen when the tap comes, so it follows the latest loadFrontObjects() and not
    // the state at wiring.
    setWidgetEvent(frontWall.widget(ObjectName::WHALE), [this] {
        if (frontWall.isOpaque(ObjectName::WHALE))
            showNextLayer(Whale::create());
        else
            showNextLayer(Door::create());
    });
}

void HomeLayer::loadFrontObjects() {
    FrontWall::showExitPills(frontWall);
    FrontWall::showCabinetBands(frontWall);
    frontWall.showIf(ObjectName::FIRE, !isGet(ItemType::EXTINGUISHER));
    frontWall.showIf(ObjectName::OBJ,
                     (isUse(ItemType::BREAD) && !isBonusStage()) || FrontWall::isToastWaiting());
    frontWall.showIf(ObjectName::MAGURO, FrontWall::isTunaWhole());
    frontWall.showIf(ObjectName::CUT, FrontWall::isTunaCut());
    FrontWall::seatPenguin(frontWall.node(PENGUIN), frontWall.node(FLIPPER),
                           frontWall.node(FrontWall::PEEKER));

    // The boulder hides the bear until the golf ball ("doll") is played.
    frontWall.showIf(ObjectName::ICE, !isUse(ItemType::GOLF_CLUB));
    frontWall.showIf(ObjectName::DOLL, !isUse(ItemType::GOLF_CLUB));
    frontWall.showIf(ObjectName::BEER, !isBonusStage());
    frontWall.showIf(ObjectName::BALL, isHiding(LocationType::BEER_STAND));

    // "door" and "clock" are the ice on them.
    frontWall.showIf(ObjectName::DOOR, !isComplate(ConditionType::DOOR_ICE_BROKEN));
    frontWall.showIf(ObjectName::CLOCK, !isUse(ItemType::KETTLE));
    frontWall.showIf(ObjectName::EYE, !isComplate(ConditionType::WHALE_AWAKE));
    frontWall.opaqueIf(ObjectName::WHALE, FrontWall::isWhaleAtDoor());

    if (!FrontWall::isWhaleSinging()) {
        // Stopping the pulse also brings the running count back to zero, so a later load can start
        // the song again.
        frontWall.node(SONG)->stopAllActions();
        frontWall.opaqueIf(SONG, false);
        frontWall.hide(NOTES);
    } else if (frontWall.node(SONG)->runningActionCount() == 0) {
        // Loads while the song is playing skip this, since a second call would stack another pulse
        // on the same node.
        whaleAction();
    }
}

void HomeLayer::whaleAction() {
    frontWall.opaqueIf(SONG, true);
    frontWall.animate(SONG, pulsing());
    danceNotes(frontWall.node(NOTES));
}
