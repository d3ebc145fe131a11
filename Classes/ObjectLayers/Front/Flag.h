#pragma once

#include "ObjectLayers/RoomView.h"

// The golf flag, and the window behind it.
class Flag : public RoomView<Flag> {
public:
    static constexpr auto LAYER_NAME = "Flag.csb";

private:
    void setupObjects() override;
};
