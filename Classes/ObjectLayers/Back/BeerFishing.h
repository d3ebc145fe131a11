#pragma once

#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/RoomView.h"

// The fishing bear, whose bare hook wants the bait. The fish bites at the next turn to another wall, and
// the baited bear asks the player to look away.
class BeerFishing : public RoomView<BeerFishing> {
public:
    static constexpr auto LAYER_NAME = "BeerFishing.csb";

    void loadLayer() override {
        opaqueIf(ObjectName::OBJ, isUse(ItemType::BOND));
        BackWall::showBearWaiting(inside(ObjectName::OBJ));
    }

private:
    void setupObjects() override {
        onUse(front(), {ItemType::BOND}, [this] { putSelectedItem(ObjectName::OBJ); });
    }
};
