#pragma once

#include "Layer/NamedNodes.h"
#include "Manager/Shorthand.h"
#include "ObjectLayers/Right/BlueBoxInput.h"

// What the right wall shows from more than one distance.
namespace RightWall {

// The bear leaves its bed when the hunt begins.
inline bool isBearCured() {
    return !isBonusStage() && isComplate(ConditionType::BED_MEDICINE_GIVEN);
}

// The bear in bed, with its cured self ("action_") over it.
inline void showPatient(const NamedNodes& view) {
    view.showIf(ObjectName::BEER, !isBonusStage());
    view.opaqueIf(ObjectName::ACTION_, isBearCured());
}

// The phone's locked ("block") or unlocked ("display") screen. Once installed, the third app ("icon3") is
// on the screen as it is on the phone itself.
inline void showPhoneScreen(const NamedNodes& view) {
    const bool laid = isUse(ItemType::PHONE), unlocked = isComplate(ConditionType::PHONE_UNLOCKED);
    view.opaqueIf(ObjectName::BLOCK, laid && !unlocked);
    view.opaqueIf(ObjectName::DISPLAY, unlocked);
    view.inside(ObjectName::DISPLAY)
        .showIf(numbered(ObjectName::ICON, 3), isComplate(ConditionType::MINI_GAME_2_INSTALLED));
}

// The phone on its charger, and its screen.
inline void showChargingPhone(const NamedNodes& view) {
    view.opaqueIf(ObjectName::PHONE, isUse(ItemType::PHONE));
    showPhoneScreen(view);
}

// The television cabinet's three lock faces, as closer views left them: its "eggs", "dials" and "rings".
constexpr auto CABINET_EGGS = "eggs", CABINET_DIALS = "dials", CABINET_RINGS = "rings";
void showCabinetLocks(const NamedNodes& view);

// The rosettes on the black cupboard's doors ("won1", "won2"), each pinned there once the phone's game that
// unlocks that door has been won.
void showGamesWon(const NamedNodes& view);

// A slice is cut from the loaf on the television cabinet once in each stage.
inline bool isLoafCut() {
    return isComplate(isBonusStage() ? ConditionType::BONUS_BREAD_CUT : ConditionType::BREAD_CUT);
}

// Each stage has a lever of its own in the hut.
inline ItemType hutLever() {
    return isBonusStage() ? ItemType::LEVER_2 : ItemType::LEVER;
}

inline bool isHutShut() {
    return isBonusStage() && !isUse(ItemType::KEY_DOOR_2);
}

inline bool isHutUnlocked() {
    return isBonusStage() && isUse(ItemType::KEY_DOOR_2);
}

// The gull waits in the hut, once its door is unlocked, until it is caught.
inline bool isGullInHut() {
    return isHutUnlocked() && !isGet(ItemType::BONUS_GULL);
}

// The hut's door during the hunt up close, shut ("close", faded out as it swings) or swung wide with the
// key in it ("key"), and the gull behind it.
inline void showHutDoor(const NamedNodes& view) {
    view.opaqueIf(ObjectName::CLOSE, isHutShut());
    view.showIf(ObjectName::KEY, isHutUnlocked());
    view.showIf(ObjectName::BONUS, isGullInHut());
}

// The stage's lever ("item") behind the hut's icicles until it is drawn out.
inline void showHutLever(const NamedNodes& view) {
    view.showIf(ObjectName::ITEM, !isGet(hutLever()));
}

// The hut across the room: its lever, its door shut ("close") or open ("open"), and the gull behind it.
inline void showHutFromAfar(const NamedNodes& wall) {
    showHutLever(wall);
    wall.showIf(ObjectName::CLOSE, isHutShut());
    wall.showIf(ObjectName::OPEN, isHutUnlocked());
    wall.showIf(ObjectName::BONUS, isGullInHut());
}

// The match stands in the open blue box (its "match") until it is taken.
constexpr auto BOX_MATCH = "match";
inline void showMatchInBox(const NamedNodes& openBox) {
    openBox.showIf(BOX_MATCH, !isGet(ItemType::MATCH));
}

// The blue box's wheels, "1" to "4" with a title each: the letters last set on its lock, until it is
// solved and they spell the answer.
inline void showBlueBoxLetters(const NamedNodes& box) {
    const auto& letters =
        faceOf<BlueBoxInput>(BlueBoxInput::currentPassword, BlueBoxInput::CORRECT_PASSWORDS);
    for (int index = 0; index < std::ssize(letters); ++index)
        box.button(numbered(index + 1))->title()->setText(letters[index]);
}

} // namespace RightWall
