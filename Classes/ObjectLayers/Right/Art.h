#pragma once

#include "ObjectLayers/Right/ArtRope.h"

// The picture over the bed. Its seven stars are joined as the phone's pattern is.
class Art : public RoomView<Art> {
public:
    static constexpr auto LAYER_NAME = "Art.csb";

private:
    void setupObjects() override { opens<ArtRope>(ObjectName::OBJ); }
};
