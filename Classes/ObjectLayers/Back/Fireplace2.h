#pragma once

#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/RoomView.h"

// Inside the fireplace: the fire to put out and to light again, and the knife that lies in it.
class Fireplace2 : public RoomView<Fireplace2> {
public:
    static constexpr auto LAYER_NAME = "Fireplace2.csb";

    using ObjectLayer::close;

    // The mantelpiece's lock is at the top of the picture.
    void loadLayer() override { BackWall::showMantelLock(*this); }

private:
    void setupObjects() override;
    void showFire();
    void relight();
    // Steps back to watch the fire go out.
    void close();
};
