#include "ObjectLayers/Back/RefrigeratorTop.h"

#include "Manager/ItemManager.h"
#include "ObjectLayers/Back/RefrigeratorTopInput.h"

namespace {

constexpr auto MOULD = ObjectName::ITEM, BANANA = ObjectName::OBJ;

} // namespace

void RefrigeratorTop::setupObjects() {
    setItemEvent(ItemType::ICE_DISH, widget(MOULD));
    setItemEvent(ItemType::BANANA, widget(BANANA));
    hide(MOULD);
    hide(BANANA);

    opens<RefrigeratorTopInput>(ObjectName::INPUT);
    onTap(ObjectName::OPEN, [this] {
        if (isTransparent(ObjectName::OPEN))
            open();
        else if (canFrozen())
            addItem();
        else
            close();
    });
}

void RefrigeratorTop::loadLayer() {
    const bool solved = isComplate(ConditionType::REFRIGERATOR_TOP_SOLVED);
    showIf(ObjectName::OPEN, solved);
    showIf(ObjectName::INPUT, !solved);
    RefrigeratorTopInput::drawOn(*this);
    openOnce(solved, ConditionType::REFRIGERATOR_TOP_OPEN, [this] { open(); });
}

void RefrigeratorTop::open() {
    playSound(Sound::REFRIGERATOR_OPEN);
    opaqueIf(ObjectName::OPEN, true);
    opaqueIf(MOULD, true);
    showIf(MOULD, !isGet(ItemType::ICE_DISH));
    showIf(BANANA, !isGet(ItemType::BANANA));
}

void RefrigeratorTop::close() {
    playSound(Sound::REFRIGERATOR_OPEN);
    opaqueIf(ObjectName::OPEN, false);
    hide(MOULD);
    hide(BANANA);
}

bool RefrigeratorTop::canFrozen() const {
    return isOpaque(ObjectName::OPEN) && isSelected(ItemType::ICE_DISH) &&
           isComplate(ConditionType::ICE_DISH_FILLED) && !isComplate(ConditionType::ICE_DISH_FROZEN);
}

void RefrigeratorTop::addItem() {
    ignoreInput(3.8f);
    complate(ConditionType::ICE_DISH_FROZEN);

    opaqueIf(MOULD, false);
    reveal(MOULD);
    inside(MOULD).reveal(ObjectName::WATER);
    animate(ObjectName::ICE, delay(1), flash(1, 0.5f, 0.2f));
    after(1.5f, [this] { close(); });
    after(3, [this] { open(); });
    animate(MOULD, flash(1, 2.5f, 0.2f), [this] {
        ItemManager::getInstance().showItemViewLayer(ItemType::ICE_DISH);
        ItemManager::getInstance().loadTexture();
        playSound(Sound::ITEM_GET);
        hide(MOULD);
    });
}
