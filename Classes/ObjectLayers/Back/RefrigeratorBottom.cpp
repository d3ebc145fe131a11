#include "ObjectLayers/Back/RefrigeratorBottom.h"

#include "ObjectLayers/Back/RefrigeratorBottomInput.h"
#include "ObjectLayers/Back/RefrigeratorEggs.h"
#include "ObjectLayers/Back/RefrigeratorMiniInput.h"

namespace {

constexpr auto DOOR = ObjectName::OPEN;
// Behind it.
constexpr auto EGGS = ObjectName::OBJ, DRAWER = ObjectName::OPEN, DRAWER_LOCK = ObjectName::INPUT,
               PICK = ObjectName::ITEM;

} // namespace

void RefrigeratorBottom::setupObjects() {
    opens<RefrigeratorBottomInput>(ObjectName::INPUT);
    onTap(DOOR, [this] { isTransparent(DOOR) ? open() : close(); });

    inner = inside(DOOR);
    opens<RefrigeratorEggs>(inner.widget(EGGS));
    opens<RefrigeratorMiniInput>(inner.widget(DRAWER_LOCK));
    setWidgetEvent(inner.widget(DRAWER), [this] { inner.isTransparent(DRAWER) ? open2() : close2(); });
    setItemEvent(ItemType::PICKEL, inner.widget(PICK));
    inner.hide(PICK);
}

void RefrigeratorBottom::loadLayer() {
    const bool solved = isComplate(ConditionType::REFRIGERATOR_BOTTOM_SOLVED);
    showIf(DOOR, solved);
    showIf(ObjectName::INPUT, !solved);
    RefrigeratorBottomInput::drawOn(*this);
    openOnce(solved, ConditionType::REFRIGERATOR_BOTTOM_OPEN, [this] { open(); });
    openOnce(isComplate(ConditionType::REFRIGERATOR_MINI_SOLVED), ConditionType::REFRIGERATOR_MINI_OPEN,
             [this] { open2(); });
}

void RefrigeratorBottom::open() {
    playSound(Sound::REFRIGERATOR_OPEN);
    opaqueIf(DOOR, true);
    const bool unlocked = isComplate(ConditionType::REFRIGERATOR_MINI_OPEN);
    inner.showIf(DRAWER, unlocked);
    inner.showIf(DRAWER_LOCK, !unlocked);
    inner.reveal(EGGS);
}

// A shut door is only transparent, so whatever stayed shown behind it would still take taps.
void RefrigeratorBottom::close() {
    playSound(Sound::REFRIGERATOR_OPEN);
    opaqueIf(DOOR, false);
    inner.opaqueIf(DRAWER, false);
    for (Name content : {EGGS, DRAWER, DRAWER_LOCK, PICK})
        inner.hide(content);
}

// The door may be shut when the drawer opens by itself.
void RefrigeratorBottom::open2() {
    open();
    inner.opaqueIf(DRAWER, true);
    inner.showIf(PICK, !isGet(ItemType::PICKEL));
}

void RefrigeratorBottom::close2() {
    playSound(Sound::REFRIGERATOR_OPEN);
    inner.opaqueIf(DRAWER, false);
    inner.hide(PICK);
}
