#pragma once

#include "ObjectLayers/RoomView.h"

// A keyhole from close by. Its pictures "action_1" and "action_2" show the key going in and turning.
class Keyhole : public ObjectLayer {
public:
    using ObjectLayer::close;

protected:
    // A tap with the key uses it up and turns it. `then` runs that many seconds after the tap.
    void turnsWith(ItemType key, float seconds, Callback then) {
        onUse(front(), {key}, [=, this] {
            useUp(key);
            runActions(0.5f, false);
            playSoundAfter(3, Sound::DOOR_OPEN_LIGHT);
            after(seconds, then);
        });
    }
};
