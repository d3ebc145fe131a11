#pragma once

#include "ObjectLayers/RoomView.h"

// The refrigerator's lower compartment: the eggs on a shelf, and the ice pick in a locked drawer.
class RefrigeratorBottom : public RoomView<RefrigeratorBottom> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorBottom.csb";

    void loadLayer() override;
    using ObjectLayer::close;

private:
    void setupObjects() override;
    // The door.
    void open();
    void close();
    // The drawer.
    void open2();
    void close2();

    // What lies behind the door.
    NamedNodes inner;
};
