#pragma once

#include "ObjectLayers/RoomView.h"

// The toy boat. Wound with the spring, it reels in the yarn of the sweater on the door.
class BathTabBoat : public RoomView<BathTabBoat> {
public:
    static constexpr auto LAYER_NAME = "BathTabBoat.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void addSpring();
    void moter();
};
