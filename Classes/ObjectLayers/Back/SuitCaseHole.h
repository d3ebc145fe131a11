#pragma once

#include "ObjectLayers/Keyhole.h"

// The suitcase's keyhole, where its key goes in and turns.
class SuitCaseHole : public RoomView<SuitCaseHole, Keyhole> {
public:
    static constexpr auto LAYER_NAME = "SuitCaseHole.csb";

private:
    void setupObjects() override {
        turnsWith(ItemType::KEY_SUITCASE, 4, [this] { close(); });
    }

    void close() {
        blockTouches(2);
        after(1, leave);
    }
};
