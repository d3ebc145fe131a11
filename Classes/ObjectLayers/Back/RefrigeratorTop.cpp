/*
 * Gives the freezer's door a second use. A tap on it normally goes to Compartment, but with the
 * filled, unfrozen mould selected and the door open, tapDoor() runs addItem(), which shuts the
 * door on the mould, opens it again and hands the mould back.
 */
#include "ObjectLayers/Back/RefrigeratorTop.h"

#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/Back/RefrigeratorBottomInput.h"
#include "ObjectLayers/Back/RefrigeratorTopInput.h"

namespace {

constexpr auto MOULD = ObjectName::ITEM, BANANA = ObjectName::OBJ;

} // namespace

void RefrigeratorTop::setupObjects() {
    opens<RefrigeratorTopInput>(ObjectName::INPUT);
    setupDoor({Sound::REFRIGERATOR_OPEN}, {{MOULD, ItemType::ICE_DISH}, {BANANA, ItemType::BANANA}});
}

void RefrigeratorTop::loadLayer() {
    const bool solved = isComplate(ConditionType::REFRIGERATOR_TOP_SOLVED);
    loadDoor(solved, ConditionType::REFRIGERATOR_TOP_OPEN);
    showIf(ObjectName::INPUT, !solved);
    RefrigeratorTopInput::drawOn(*this);
    RefrigeratorBottomInput::drawOn(inside(BackWall::LOWER_ICICLES));
}

void RefrigeratorTop::tapDoor() {
    canFrozen() ? addItem() : Compartment::tapDoor();
}

bool RefrigeratorTop::canFrozen() const {
    return !isShut() && isSelected(ItemType::ICE_DISH) && isComplate(ConditionType::ICE_DISH_FILLED) &&
           !isComplate(ConditionType::ICE_DISH_FROZEN);
}

void RefrigeratorTop::addItem() {
    ignoreInput(3.8f);
    // Set before the animation, so canFrozen() already refuses another round.
    complate(ConditionType::ICE_DISH_FROZEN);

    opaqueIf(MOULD, false);
    reveal(MOULD);
    inside(MOULD).reveal(ObjectName::WATER);
    animate(ObjectName::ICE, delay(1), flash(1, 0.5f, 0.2f));
    // The mould has faded in by 1 s; the door is shut from 1.5 s to 3 s, and the mould is handed
    // back at 3.7 s, just before input returns at 3.8 s.
    after(1.5f, [this] { close(); });
    after(3, [this] { open(); });
    animate(MOULD, fadeIn(1));
    handBack(ItemType::ICE_DISH, 3.7f);
}
