/*
 * Sets up the right wall as seen from across the room. Three hotspots lead to the nearer views,
 * and the pictures are set from saved progress, mostly by the RightWall helpers that those views
 * use too, so that near and far agree.
 */
#include "ObjectLayers/HomeLayer.h"
#include "ObjectLayers/Right/BedView.h"
#include "ObjectLayers/Right/InputView.h"
#include "ObjectLayers/Right/KamakuraView.h"

namespace {

// The whole loaf on the cabinet, over the cut one.
constexpr auto LOAF = "loaf";

} // namespace

void HomeLayer::setupRightObjects() {
    opens<InputView>(rightWall.widget(ObjectName::LEFT));
    opens<BedView>(rightWall.widget(ObjectName::CENTER));
    opens<KamakuraView>(rightWall.widget(ObjectName::RIGHT));
}

void HomeLayer::loadRightObjects() {
    rightWall.showIf(ObjectName::BOX, isComplate(ConditionType::BLUE_BOX_OPEN));
    RightWall::showMatchInBox(rightWall.inside(ObjectName::BOX));
    RightWall::showCabinetLocks(rightWall);
    RightWall::showBlueBoxLetters(rightWall.inside("letters"));
    RightWall::showGamesWon(rightWall);
    // isLoafCut() asks about the current stage's cut. A loaf cut before the hunt therefore looks
    // whole again when the hunt begins, until its second slice is cut.
    rightWall.showIf(LOAF, !RightWall::isLoafCut());

    rightWall.showIf(ObjectName::BEER, !isBonusStage());
    rightWall.showIf(ObjectName::OBJ, RightWall::isBearCured());
    rightWall.showIf(ObjectName::PHONE, isUse(ItemType::PHONE));
    RightWall::showPhoneScreen(rightWall.inside(ObjectName::PHONE));

    RightWall::showHutFromAfar(rightWall);
}
