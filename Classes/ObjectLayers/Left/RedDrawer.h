#pragma once

#include "ObjectLayers/Compartment.h"

// The red chest. The music box stands on it, and the kettle shows through the glass of its lower drawer.
class RedDrawer : public RoomView<RedDrawer, Compartment> {
public:
    static constexpr auto LAYER_NAME = "RedDrawer.csb";
    static constexpr auto AD_PANEL = AdPanel::RED_DRAWER;

    void loadLayer() override;

private:
    void setupObjects() override;
    // The lower drawer.
    void swingDoor(bool opened) override;
};
