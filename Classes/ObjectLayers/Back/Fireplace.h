#pragma once

#include "ObjectLayers/RoomView.h"

// The fireplace behind its glass doors, with the kettle's stand, a gauge and the window's lock around it.
class Fireplace : public RoomView<Fireplace> {
public:
    static constexpr auto LAYER_NAME = "Fireplace.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void open();
    void showFire(bool burning);
    // The extinguisher puts the fire out.
    void fire();
};
