#pragma once

#include "ObjectLayers/RoomView.h"

// The hunt's dolphin, caught in a net that the knife cuts.
class Dolphin : public RoomView<Dolphin> {
public:
    static constexpr auto LAYER_NAME = "Dolphin.csb";

private:
    void setupObjects() override;
    void cutFree();
    void cry();
};
