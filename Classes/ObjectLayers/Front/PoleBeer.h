#pragma once

#include "ObjectLayers/RoomView.h"

// The freed bear holds up the flagpole, whose bands are the clue to the extinguisher's cabinet.
class PoleBeer : public RoomView<PoleBeer> {
public:
    static constexpr auto LAYER_NAME = "PoleBeer.csb";

private:
    void setupObjects() override;
};
