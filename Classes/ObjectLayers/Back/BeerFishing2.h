#pragma once

#include "ObjectLayers/RoomView.h"

// The hunt's fishing bear. It dreams of bread, and leaves its rod behind once it has had some.
class BeerFishing2 : public RoomView<BeerFishing2> {
public:
    static constexpr auto LAYER_NAME = "BeerFishing2.csb";

private:
    void setupObjects() override;
    void feed(ItemType bread);
};
