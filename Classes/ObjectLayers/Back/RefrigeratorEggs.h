#pragma once

#include "ObjectLayers/RoomView.h"

// The tray of brown and white eggs: the clue to TvLeftTopInput.
class RefrigeratorEggs : public RoomView<RefrigeratorEggs> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorEggs.csb";
};
