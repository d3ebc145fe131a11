#pragma once

#include "ObjectLayers/RoomView.h"

// The bear's three floats, which go under in the order that opens RefrigeratorMiniInput.
class FishingRod : public RoomView<FishingRod> {
public:
    static constexpr auto LAYER_NAME = "FishingRod.csb";

private:
    void setupObjects() override;
    void action();
};
