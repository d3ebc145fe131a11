#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/Back/BeerFishingView.h"
#include "ObjectLayers/Back/RefrigeratorView.h"
#include "ObjectLayers/Back/SuitCaseView.h"
#include "ObjectLayers/HomeLayer.h"

void HomeLayer::setupBackObjects() {
    opens<SuitCaseView>(backWall.widget(ObjectName::LEFT));
    opens<RefrigeratorView>(backWall.widget(ObjectName::CENTER));
    opens<BeerFishingView>(backWall.widget(ObjectName::RIGHT));
    BackWall::splashBucket(backWall.inside(ObjectName::ITEM));
}

void HomeLayer::loadBackObjects() {
    // The window corner swings the window open when it is next shown after the pulley lock is solved, from
    // the corner itself or from the fireplace; until then the window stays frosted from here too.
    backWall.showIf(ObjectName::WINDOW, isComplate(ConditionType::WINDOW_OPEN));
    backWall.showIf(ObjectName::BINOCULARS, !isComplate(ConditionType::BINOCULARS_SOLVED)); // their caps
    backWall.showIf(ObjectName::OPEN, isComplate(ConditionType::SUITCASE_OPEN));
    BackWall::showSuitcaseSpanner(backWall.inside(ObjectName::OPEN));

    BackWall::showHearth(backWall);
    BackWall::showFridgeLocks(backWall);
    BackWall::showLockerWedges(backWall);
    BackWall::showMantelLock(backWall);
    BackWall::showBinocularsLock(backWall);

    // The bear, its line bare or baited, and its catch.
    const bool hunt = isBonusStage(), baited = isUse(ItemType::BOND);
    backWall.showIf(ObjectName::BEER, !hunt);
    backWall.showIf(ObjectName::OBJ, !baited);
    backWall.showIf(ObjectName::YARN, baited && !hunt);
    BackWall::showBearWaiting(backWall.inside(ObjectName::YARN));
    backWall.showIf(ObjectName::FISH, isComplate(ConditionType::FISH_CAUGHT));
    backWall.showIf(ObjectName::ITEM, BackWall::isMagnetInBucket());
    backWall.showIf(numbered(ObjectName::BEER, 2), BackWall::isBearHungry());
    backWall.showIf(numbered(ObjectName::ITEM, 2), BackWall::isRodLeftBehind());

    // The dolphin, and the net over it.
    const bool dolphinInHole = !isGet(ItemType::BONUS_DOLPHIN);
    backWall.showIf(numbered(1), dolphinInHole);
    backWall.showIf(ObjectName::HAND, dolphinInHole && hunt);
}
