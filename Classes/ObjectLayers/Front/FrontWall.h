#pragma once

#include "Common/EngineNames.h"
#include "Layer/NamedNodes.h"
#include "Manager/Shorthand.h"

// What the front wall shows from more than one distance.
namespace FrontWall {

// In the hunt, once the music box has called it and until it is caught.
inline bool isWhaleSinging() {
    return isHiding(LocationType::WHALE) && isComplate(ConditionType::RECORDER_PLAYED);
}

inline bool isWhaleAtDoor() {
    return isBonusStage() ? isWhaleSinging() : !isComplate(ConditionType::WHALE_AWAKE);
}

// In the hunt it comes only for a tuna.
inline bool isPenguinSeated() {
    return !isBonusStage() ||
           (isComplate(ConditionType::BONUS_MAGURO_SERVED) && !isGet(ItemType::BONUS_PENGUIN));
}

inline bool isTunaWhole() {
    return (isUse(ItemType::MAGURO) && !isComplate(ConditionType::MAGURO_SERVED)) ||
           isUse(ItemType::MAGURO_2);
}

inline bool isTunaCut() {
    return isComplate(ConditionType::MAGURO_SERVED) && !isBonusStage();
}

// The four slices with their marks.
inline bool isToastMarked() {
    return isComplate(ConditionType::BREAD_TOASTED) && !isBonusStage();
}

// The hunt's plain toast, which can be taken.
inline bool isToastWaiting() {
    return isComplate(ConditionType::BONUS_BREAD_TOASTED) && !isGet(ItemType::BREAD_3);
}

// The golf shot has freed the bear at the flagpole.
inline bool isPoleHeld() {
    return isUse(ItemType::GOLF_CLUB) && !isBonusStage();
}

// A tuna has been served and nobody has looked away since: the next wall turn sees it eaten in the escape,
// and brings the penguin in the hunt.
inline bool isTunaJustServed() {
    return (isUse(ItemType::MAGURO) && !isComplate(ConditionType::MAGURO_SERVED)) ||
           (isUse(ItemType::MAGURO_2) && !isComplate(ConditionType::BONUS_MAGURO_SERVED));
}

// In the hunt the served tuna waits for the penguin, which will not come to the table while anyone looks.
inline bool isPenguinComing() {
    return isHiding(LocationType::PENGUIN) && isUse(ItemType::MAGURO_2) &&
           !isComplate(ConditionType::BONUS_MAGURO_SERVED);
}

// Shows the penguin waving its flipper, or neither of them. While a tuna has just been served, the penguin
// is too shy to eat it with anyone looking (its child "shy"); before it has come for the hunt's tuna, it
// peeks over the chair's back ("peeker") and says as much. Once it sits waiting to be caught it says
// nothing: the move then is to tap it.
inline constexpr auto PEEKER = "peek";
void seatPenguin(Node* penguin, Node* flipper, Node* peeker);

// The exit's pack of "pills" and the extinguisher cabinet's "bands", as their locks were left.
constexpr auto EXIT_PILLS = "pills", CABINET_BANDS = "bands";
void showExitPills(const NamedNodes& view);
void showCabinetBands(const NamedNodes& view);

} // namespace FrontWall
