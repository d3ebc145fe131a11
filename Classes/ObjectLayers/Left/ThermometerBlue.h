#pragma once

#include "ObjectLayers/RoomView.h"

// The thermometer on the mammoth's ice: the blue half of the clue to BinocularsInput.
class ThermometerBlue : public RoomView<ThermometerBlue> {
public:
    static constexpr auto LAYER_NAME = "ThermometerBlue.csb";
};
