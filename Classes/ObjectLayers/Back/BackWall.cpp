#include "ObjectLayers/Back/BackWall.h"

#include "Manager/DataManager.h"
#include "Manager/Shorthand.h"

bool isFireLit() {
    return !isUse(ItemType::EXTINGUISHER) || isUse(ItemType::MATCH);
}

bool isKettleOnHearth() {
    return DataManager::getInstance().getKettleFlg();
}

bool isKettleSteaming() {
    return isKettleOnHearth() && isComplate(ConditionType::KETTLE_BOILED);
}

void showHearth(const NamedNodes& view) {
    view.showIf(ObjectName::PARTICLE, isFireLit());
    view.showIf(ObjectName::IMAGE, isFireLit());
    view.showIf(ObjectName::KNIFE, isUse(ItemType::EXTINGUISHER) && !isGet(ItemType::KNIFE));
    view.showIf(ObjectName::KETTLE, isKettleOnHearth());
}

bool isMagnetInBucket() {
    return isComplate(ConditionType::FISH_CAUGHT) && !isGet(ItemType::MAGNET);
}

bool isBearHungry() {
    return isBonusStage() && !isGet(ItemType::BONUS_BEER_FISHING);
}

bool isRodLeftBehind() {
    return isGet(ItemType::BONUS_BEER_FISHING) && !isGet(ItemType::FISHING_ROD_2);
}
