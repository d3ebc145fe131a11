#pragma once

#include "Common/Language.h"
#include "Constants/FileNames.h"
#include "Constants/Ids.h"

#include <concepts>

// The managers' everyday calls, short enough for a view's rules to read as sentences.

bool isComplate(ConditionType condition);
// Saves.
void complate(ConditionType condition);
// The room has been escaped, and the animals are hiding in it.
inline bool isBonusStage() {
    return isComplate(ConditionType::GAME_CLEARED);
}

bool isGet(ItemType item);
bool isUse(ItemType item);
ItemType selectedItem();
// Whether any of these is the selected item.
bool isSelected(std::same_as<ItemType> auto... items) {
    return ((selectedItem() == items) || ...);
}
// Into the item bar, shown zoomed. Saves.
void giveItem(ItemType item);
// Out of the item bar, marked used. Saves.
void useUp(ItemType item);
// One item for another: the old one goes first, so that even a full bar has a slot for the new one. Saves.
void exchange(ItemType used, ItemType given);
// The hunt is on, and this animal is still to be found.
inline bool isHiding(LocationType animal) {
    return isBonusStage() && !isGet(itemOf(animal));
}
// Counts a hidden animal as found. Saves.
void findAnimal(LocationType animal);

void playSound(const char* file, float factor = 1);
void playSoundAfter(float seconds, const char* file, float factor = 1);

// GameManager::beginIgnoringInteractionEvents: the shared blocker.
void ignoreInput(float seconds);
// GameManager::createTouchBlockLayer: a blocker of its own.
void blockTouches(float seconds);
