#pragma once

#include "ObjectLayers/RoomView.h"

// The bear adrift outside, through the binoculars. Its signboard is the clue to BlueBoxInput.
class HelpBeer : public RoomView<HelpBeer> {
public:
    static constexpr auto LAYER_NAME = "HelpBeer.csb";
};
