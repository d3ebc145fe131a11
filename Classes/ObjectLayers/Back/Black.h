#pragma once

#include "ObjectLayers/Compartment.h"

// The black locker beside the fishing hole. The golf club is inside.
class Black : public RoomView<Black, Compartment> {
public:
    static constexpr auto LAYER_NAME = "Black.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
};
