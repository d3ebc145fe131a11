#pragma once

#include "ObjectLayers/RoomView.h"

// The fishing bear, whose bare hook wants the bait. The fish bites at the next turn to another wall.
class BeerFishing : public RoomView<BeerFishing> {
public:
    static constexpr auto LAYER_NAME = "BeerFishing.csb";

    void loadLayer() override { opaqueIf(ObjectName::OBJ, isUse(ItemType::BOND)); }

private:
    void setupObjects() override {
        onUse(front(), {ItemType::BOND}, [this] { putSelectedItem(ObjectName::OBJ); });
    }
};
