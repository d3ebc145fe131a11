#pragma once

#include "ObjectLayers/RoomView.h"

// The shut window through the binoculars: frost, and a shadow behind it.
class Window : public RoomView<Window> {
public:
    static constexpr auto LAYER_NAME = "Window.csb";
};
