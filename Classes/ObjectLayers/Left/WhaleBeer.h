#pragma once

#include "ObjectLayers/Left/FishingRod.h"
#include "ObjectLayers/RoomView.h"

// Through the window over the sink: the whale, and a bear fishing from its back.
class WhaleBeer : public RoomView<WhaleBeer> {
public:
    static constexpr auto LAYER_NAME = "WhaleBeer.csb";

private:
    void setupObjects() override { opens<FishingRod>(ObjectName::OBJ); }
};
