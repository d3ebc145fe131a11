#pragma once

#include "ObjectLayers/RoomView.h"

// Inside the fireplace: the fire to put out and to light again, and the knife that lies in it.
class Fireplace2 : public RoomView<Fireplace2> {
public:
    static constexpr auto LAYER_NAME = "Fireplace2.csb";

    using ObjectLayer::close;

private:
    void setupObjects() override;
    void showFire();
    void relight();
    // Steps back to watch the fire go out.
    void close();
};
