#pragma once

#include "ObjectLayers/RoomView.h"

// The least that a view can be: a bare corner of the room. Copy it to start a new one.
class SampleLayer : public RoomView<SampleLayer> {
public:
    static constexpr auto LAYER_NAME = "SampleLayer.csb";
};
