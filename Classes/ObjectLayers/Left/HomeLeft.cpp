/*
 * Wires the left wall's four hotspots and redraws the wall from the item and condition flags. What
 * closer views show as well is asked of LeftWall, FaucetView and Mammoth, so that both distances
 * follow the same rules.
 */
#include "ObjectLayers/Animations.h"
#include "ObjectLayers/HomeLayer.h"
#include "ObjectLayers/Left/BathTabView.h"
#include "ObjectLayers/Left/FaucetView.h"
#include "ObjectLayers/Left/LeftWall.h"
#include "ObjectLayers/Left/Mammoth.h"
#include "ObjectLayers/Left/RedDrawer.h"
#include "ObjectLayers/Left/SweaterDoor.h"

void HomeLayer::setupLeftObjects() {
    opens<FaucetView>(leftWall.widget(ObjectName::LEFT));
    opens<RedDrawer>(leftWall.widget(ObjectName::OBJ));
    opens<SweaterDoor>(leftWall.widget(ObjectName::DOOR));
    opens<BathTabView>(leftWall.widget(ObjectName::RIGHT));
}

void HomeLayer::loadLeftObjects() {
    leftWall.showIf(ObjectName::WHALE, LeftWall::isWhaleOutside());
    // The spanner is used up only with the last screw, so the board stays until all four are out.
    leftWall.showIf(ObjectName::BOARD, !isUse(ItemType::SPANNER));
    leftWall.showIf(ObjectName::WATER, isComplate(ConditionType::FAUCET_WATER_ON));
    // Screws already taken out are missing from here too, even with the board still up. Index 0 is
    // the picture numbered 1.
    for (int index = 0; index < FaucetView::SCREW_COUNT; ++index)
        leftWall.showIf(numbered(index + 1), FaucetView::isScrewIn(index));

    leftWall.showIf(ObjectName::KETTLE, !isGet(ItemType::KETTLE));
    LeftWall::showChestLocks(leftWall);
    leftWall.showIf(ObjectName::LEVER, LeftWall::isLeverFitted());

    // The sweater and the spring are opposites of one state, so exactly one of them is asked to
    // show.
    leftWall.showIf(ObjectName::SWEATER, !LeftWall::isBoatWound());
    leftWall.showIf(ObjectName::SPRING, LeftWall::isBoatWound());
    // The door is drawn shut from here, so the hunt's mammoth puts its trunk out under it while it waits,
    // and its tune comes out with it.
    Mammoth::showWaiting(leftWall);
    leftWall.showIf(ObjectName::MAGURO, LeftWall::isTunaInBath());
}
