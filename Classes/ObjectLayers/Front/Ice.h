#pragma once

#include "ObjectLayers/RoomView.h"

// Four stacks of ice cubes: the clue to the freezer.
class Ice : public RoomView<Ice> {
public:
    static constexpr auto LAYER_NAME = "Ice.csb";
};
