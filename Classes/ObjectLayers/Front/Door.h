#pragma once

#include "ObjectLayers/RoomView.h"

// The exit door: frozen over, then locked, then the way out.
class Door : public RoomView<Door> {
public:
    static constexpr auto LAYER_NAME = "Door.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void setupDoor();
    // Breaks the ice.
    void pickel();
    void unlock();
    void escape();
};
