#pragma once

#include "ObjectLayers/RoomView.h"

// The door to the ice cave. A sweater hides its keyhole, and the hanger, until the toy boat unravels it.
class SweaterDoor : public RoomView<SweaterDoor> {
public:
    static constexpr auto LAYER_NAME = "SweaterDoor.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void open();
    // Who stands behind the door while it is open: the mammoth in its block, freed, or dancing.
    void showCave(bool doorOpen);
};
