/*
 * Runs a compartment inside a compartment: the door follows Compartment and its own lock, and the
 * drawer behind it has a second lock and opens separately. What lies behind the door is kept in
 * inner, and swingDoor() decides what of it may be shown and tapped.
 */
#include "ObjectLayers/Back/RefrigeratorBottom.h"

#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/Back/RefrigeratorBottomInput.h"
#include "ObjectLayers/Back/RefrigeratorEggs.h"
#include "ObjectLayers/Back/RefrigeratorMiniInput.h"
#include "ObjectLayers/Back/RefrigeratorTopInput.h"

namespace {

// Behind the door.
constexpr auto EGGS = ObjectName::OBJ, DRAWER = ObjectName::OPEN, DRAWER_LOCK = ObjectName::INPUT,
               PICK = ObjectName::ITEM;

} // namespace

void RefrigeratorBottom::setupObjects() {
    opens<RefrigeratorBottomInput>(ObjectName::INPUT);
    setupDoor({Sound::REFRIGERATOR_OPEN});

    inner = inside(ObjectName::OPEN);
    opens<RefrigeratorEggs>(inner.widget(EGGS));
    opens<RefrigeratorMiniInput>(inner.widget(DRAWER_LOCK));
    // The drawer is shut while its open picture is transparent, so the same widget opens and shuts
    // it.
    setWidgetEvent(inner.widget(DRAWER), [this] { inner.isTransparent(DRAWER) ? open2() : close2(); });
    setItemEvent(ItemType::PICKEL, inner.widget(PICK));
    inner.hide(PICK);
}

void RefrigeratorBottom::loadLayer() {
    const bool solved = isComplate(ConditionType::REFRIGERATOR_BOTTOM_SOLVED);
    loadDoor(solved, ConditionType::REFRIGERATOR_BOTTOM_OPEN);
    showIf(ObjectName::INPUT, !solved);
    RefrigeratorBottomInput::drawOn(*this);
    RefrigeratorTopInput::drawOn(inside(BackWall::FREEZER_CUBES));
    // Comes after loadDoor(), as a swing of the door would shut the drawer again.
    openOnce(isComplate(ConditionType::REFRIGERATOR_MINI_SOLVED), ConditionType::REFRIGERATOR_MINI_OPEN,
             [this] { open2(); });
}

// A shut door is only transparent, so whatever stayed shown behind it would still take taps.
void RefrigeratorBottom::swingDoor(bool opened) {
    Compartment::swingDoor(opened);
    const bool unlocked = isComplate(ConditionType::REFRIGERATOR_MINI_OPEN);
    inner.showIf(EGGS, opened);
    inner.showIf(DRAWER, opened && unlocked);
    inner.showIf(DRAWER_LOCK, opened && !unlocked);
    // Each swing of the door leaves the drawer shut and the pick hidden.
    showDrawer(false);
}

void RefrigeratorBottom::showDrawer(bool opened) {
    inner.opaqueIf(DRAWER, opened);
    inner.showIf(PICK, opened && !isGet(ItemType::PICKEL));
}

// The door may be shut when the drawer opens by itself.
void RefrigeratorBottom::open2() {
    // The door goes first, because swingDoor() shuts the drawer.
    open();
    showDrawer(true);
}

void RefrigeratorBottom::close2() {
    playSound(Sound::REFRIGERATOR_OPEN);
    showDrawer(false);
}
