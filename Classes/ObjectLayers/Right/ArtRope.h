#pragma once

#include "ObjectLayers/RoomView.h"

// The seven charms on the picture's rope: the order of the faucet's handles.
class ArtRope : public RoomView<ArtRope> {
public:
    static constexpr auto LAYER_NAME = "ArtRope.csb";
};
