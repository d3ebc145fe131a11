#pragma once

#include "ObjectLayers/RoomView.h"

// The feverish bear's thermometer: the red half of the binoculars' code.
class ThermometerRed : public RoomView<ThermometerRed> {
public:
    static constexpr auto LAYER_NAME = "ThermometerRed.csb";
};
