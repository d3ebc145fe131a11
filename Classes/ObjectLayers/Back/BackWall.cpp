/*
 * Works out what the back wall shows from items got or used, conditions met and the kettle flag,
 * and keeps no state itself. Some functions only answer a question; others apply the answers to
 * the nodes of whichever view is passed in, so that views calling them agree. Locks are drawn by
 * their own input classes.
 */
#include "ObjectLayers/Back/BackWall.h"

#include "Manager/DataManager.h"
#include "Manager/Shorthand.h"
#include "ObjectLayers/Animations.h"
#include "ObjectLayers/Back/BinocularsInput.h"
#include "ObjectLayers/Back/BlackInput.h"
#include "ObjectLayers/Back/FireplaceInput.h"
#include "ObjectLayers/Back/RefrigeratorBottomInput.h"
#include "ObjectLayers/Back/RefrigeratorTopInput.h"

namespace {

constexpr auto SPLASH = "splash";

} // namespace

bool BackWall::isFireLit() {
    // Lit at first, out once the extinguisher is used, and lit again once the match is used too.
    return !isUse(ItemType::EXTINGUISHER) || isUse(ItemType::MATCH);
}

bool BackWall::isKettleOnHearth() {
    return DataManager::getInstance().getKettleFlg();
}

bool BackWall::isKettleSteaming() {
    // Both are needed: a boiled kettle off the hearth gives no steam.
    return isKettleOnHearth() && isComplate(ConditionType::KETTLE_BOILED);
}

void BackWall::showHearth(const NamedNodes& view) {
    view.showIf(ObjectName::PARTICLE, isFireLit());
    view.showIf(ObjectName::IMAGE, isFireLit());
    // Tests the extinguisher and not isFireLit, so a knife left behind still shows after the match
    // has relit the fire.
    view.showIf(ObjectName::KNIFE, isUse(ItemType::EXTINGUISHER) && !isGet(ItemType::KNIFE));
    view.showIf(ObjectName::KETTLE, isKettleOnHearth());
}

void BackWall::showFridgeLocks(const NamedNodes& view) {
    RefrigeratorTopInput::drawOn(view.inside(FREEZER_CUBES));
    RefrigeratorBottomInput::drawOn(view.inside(LOWER_ICICLES));
}

void BackWall::showMantelLock(const NamedNodes& view) {
    FireplaceInput::drawOn(view.inside(MANTEL_DIGITS));
}

void BackWall::showBinocularsLock(const NamedNodes& view) {
    BinocularsInput::drawOn(view.inside(BINOCULARS_CODE));
}

void BackWall::showLockerWedges(const NamedNodes& view) {
    BlackInput::drawOn(view.inside(LOCKER_WEDGES));
}

void BackWall::showSuitcaseSpanner(const NamedNodes& suitcase) {
    suitcase.showIf(SUITCASE_SPANNER, !isGet(ItemType::SPANNER));
}

bool BackWall::isMagnetInBucket() {
    // True only from the catch until the magnet is taken.
    return isComplate(ConditionType::FISH_CAUGHT) && !isGet(ItemType::MAGNET);
}

void BackWall::showBearWaiting(const NamedNodes& bait) {
    bait.showIf(ObjectName::FUKIDASHI, !isComplate(ConditionType::FISH_CAUGHT));
}

void BackWall::splashBucket(const NamedNodes& magnet) {
    magnet.animate(SPLASH, twinkling(StartBy::FADING_OUT));
}

bool BackWall::isBearHungry() {
    return isHiding(LocationType::BEER_FISHING);
}

bool BackWall::isRodLeftBehind() {
    return isGet(ItemType::BONUS_BEER_FISHING) && !isGet(ItemType::FISHING_ROD_2);
}
