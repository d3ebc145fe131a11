#pragma once

#include "ObjectLayers/RoomView.h"

// The hanger on the door. Its five icicles are the clue to RefrigeratorBottomInput.
class Hanger : public RoomView<Hanger> {
public:
    static constexpr auto LAYER_NAME = "Hanger.csb";
};
