#pragma once

#include "ObjectLayers/Compartment.h"

// The refrigerator's lower compartment: the eggs on a shelf, and the ice pick in a locked drawer.
class RefrigeratorBottom : public RoomView<RefrigeratorBottom, Compartment> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorBottom.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void swingDoor(bool opened) override;
    // The drawer.
    void open2();
    void close2();
    void showDrawer(bool opened);

    // What lies behind the door.
    NamedNodes inner;
};
