#pragma once

#include "ObjectLayers/RoomView.h"

// The ground that the bulldozer has scraped bare: the clue to StoreInput.
class MammothFloor : public RoomView<MammothFloor> {
public:
    static constexpr auto LAYER_NAME = "MammothFloor.csb";
};
