#pragma once

#include "ObjectLayers/Balloons.h"
#include "ObjectLayers/RoomView.h"

// Through the bath's window: the iceberg with its yellow flag, and a green balloon.
class BathTabIceBerg : public RoomView<BathTabIceBerg> {
public:
    static constexpr auto LAYER_NAME = "BathTabIceBerg.csb";

private:
    void setupObjects() override {
        opens<Balloon3>(ObjectName::OBJ);
        floatDecorations(front(), ObjectName::OBJ, 15, 80);
    }
};
