/*
 * Takes the door key through Keyhole's turnsWith(), whose callback blocks touches for 1.5 seconds
 * and leaves the view.
 */
#pragma once

#include "ObjectLayers/Keyhole.h"

// The sweater door's keyhole.
class SweaterDoorHole : public RoomView<SweaterDoorHole, Keyhole> {
public:
    static constexpr auto LAYER_NAME = "SweaterDoorHole.csb";

private:
    void setupObjects() override {
        turnsWith(ItemType::KEY_DOOR, 5, [this] {
            blockTouches(1.5f);
            close();
        });
    }

    void close() { leave(); }
};
