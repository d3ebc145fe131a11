/*
 * Fills the kettle or the mould while the water runs, then hands it back. The vessel's condition
 * is set at the tap, so a second tap with the same one does nothing.
 */
#include "ObjectLayers/Left/Faucet.h"

namespace {

// Whatever is not the kettle counts as the mould, so callers must pass one of the two that the
// hotspot accepts.
ConditionType filled(ItemType vessel) {
    return vessel == ItemType::KETTLE ? ConditionType::KETTLE_FILLED : ConditionType::ICE_DISH_FILLED;
}

} // namespace

void Faucet::setupObjects() {
    onUse(front(), {ItemType::KETTLE, ItemType::ICE_DISH}, [this] {
        if (isOpaque(ObjectName::WATER) && !isComplate(filled(selectedItem())))
            addWater();
    });
}

void Faucet::loadLayer() {
    const bool running = isComplate(ConditionType::FAUCET_WATER_ON);
    opaqueIf(ObjectName::WATER, running);
    showIf(ObjectName::LEVER, running);
}

void Faucet::addWater() {
    const ItemType vessel = selectedItem();
    complate(filled(vessel));
    ignoreInput(2);
    animate(ObjectName::WATER, fadeOut(1), delay(1), fadeIn(0.2f));
    // The mould's picture is named after what it makes.
    animate(vessel == ItemType::KETTLE ? ObjectName::KETTLE : ObjectName::SPRING, flash(1, 1, 0.2f));
    // The vessel comes back as its picture finishes fading, after 1 + 1 + 0.2 seconds.
    handBack(vessel, 2.2f);
}
