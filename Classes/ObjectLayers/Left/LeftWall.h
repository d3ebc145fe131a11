#pragma once

#include "Layer/NamedNodes.h"
#include "Manager/Shorthand.h"

// What the left wall shows from more than one distance.
namespace LeftWall {

// Once awake, the whale swims past the window over the sink until the hunt begins.
inline bool isWhaleOutside() {
    return isComplate(ConditionType::WHALE_AWAKE) && !isBonusStage();
}

// Each stage has a lever of its own for the music box.
inline bool isLeverFitted() {
    return isUse(isBonusStage() ? ItemType::LEVER_2 : ItemType::LEVER);
}

// The toy boat has been wound, and has reeled in the sweater.
inline bool isBoatWound() {
    return isUse(ItemType::SPRING);
}

// The tuna swims in the bath until the rod of its stage lands it. It is back for the hunt.
inline bool isTunaInBath() {
    return isBonusStage() ? !isUse(ItemType::FISHING_ROD_2) : !isGet(ItemType::MAGURO);
}

// The boat is either tied by its "yarn" or has its "spring".
inline void showBoat(const NamedNodes& view) {
    view.showIf(ObjectName::YARN, !isBoatWound());
    view.showIf(ObjectName::SPRING, isBoatWound());
}

// The chest's flags and toast, as closer views left them.
constexpr auto CHEST_FLAGS = "flags", CHEST_SLICES = "slices";
void showChestLocks(const NamedNodes& view);

} // namespace LeftWall
