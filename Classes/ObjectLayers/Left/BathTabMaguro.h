#pragma once

#include "ObjectLayers/RoomView.h"

// The tuna from close by, where either stage's rod catches it.
class BathTabMaguro : public RoomView<BathTabMaguro> {
public:
    static constexpr auto LAYER_NAME = "BathTabMaguro.csb";

    using ObjectLayer::close;

private:
    void setupObjects() override {
        onUse(front(), {ItemType::FISHING_ROD, ItemType::FISHING_ROD_2}, [this] { fishing(); });
        animate(ObjectName::OBJ, twinkling());
    }

    void fishing() {
        // An older timer, or anyone, may lift the shared blocker early, so neither the selection nor the
        // hotspot is trusted to stay out of reach.
        const ItemType rod = selectedItem();
        front()->setTouchEnabled(false);
        ignoreInput(2.2f);
        animate(ObjectName::ACTION_, fadeIn(0.5f));
        runAction(sequence(
            delay(2), [rod] { land(rod); }, delay(0.2f), [this] { close(); }));
    }

    static void land(ItemType rod) {
        if (rod == ItemType::FISHING_ROD) {
            exchange(rod, ItemType::MAGURO);
        } else {
            exchange(rod, ItemType::MAGURO_2);
            findAnimal(LocationType::MAGURO);
        }
    }

    void close() { leave(); }
};
