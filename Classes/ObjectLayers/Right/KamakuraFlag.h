#pragma once

#include "ObjectLayers/Balloons.h"

// The flag on the snow hut, and the blue balloons in the window behind it.
class KamakuraFlag : public RoomView<KamakuraFlag> {
public:
    static constexpr auto LAYER_NAME = "KamakuraFlag.csb";

private:
    void setupObjects() override {
        opens<Balloon2>(ObjectName::WINDOW);
        floatDecorations(front(), ObjectName::OBJ, 15, 80);
    }
};
