#pragma once

#include "ObjectLayers/RoomView.h"

// A game machine's coin slot. Nothing in the room leads to it.
class CoinInsertLayer : public RoomView<CoinInsertLayer> {
public:
    static constexpr auto LAYER_NAME = "CoinInsertLayer.csb";
    static constexpr bool FADES_IN = false;

    // No item fits the slot.
    void runAnimation(ItemType) {}
    using ObjectLayer::close;
    void close() { after(1, leave); }

private:
    void setupObjects() override { open({200, 450}); }
};
