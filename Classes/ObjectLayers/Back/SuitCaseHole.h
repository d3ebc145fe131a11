#pragma once

#include "ObjectLayers/RoomView.h"

// The suitcase's keyhole, where its key goes in and turns.
class SuitCaseHole : public RoomView<SuitCaseHole> {
public:
    static constexpr auto LAYER_NAME = "SuitCaseHole.csb";

    using ObjectLayer::close;

private:
    void setupObjects() override {
        onUse(front(), {ItemType::KEY_SUITCASE}, [this] {
            useUp(ItemType::KEY_SUITCASE);
            runActions(0.5f, false);
            playSoundAfter(3, Sound::DOOR_OPEN_LIGHT);
            after(4, [this] { close(); });
        });
    }

    void close() {
        blockTouches(2);
        after(1, leave);
    }
};
