#pragma once

#include "ObjectLayers/RoomView.h"

// Four slices of toast with marks burnt in: the clue to the red chest's lower drawer.
class ToasterBread : public RoomView<ToasterBread> {
public:
    static constexpr auto LAYER_NAME = "ToasterBread.csb";
};
