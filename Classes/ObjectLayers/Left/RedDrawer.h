#pragma once

#include "ObjectLayers/RoomView.h"

// The red chest. The music box stands on it, and the kettle shows through the glass of its lower drawer.
class RedDrawer : public RoomView<RedDrawer> {
public:
    static constexpr auto LAYER_NAME = "RedDrawer.csb";
    static constexpr auto AD_PANEL = AdPanel::RED_DRAWER;

    void loadLayer() override;
    using ObjectLayer::close;

private:
    void setupObjects() override;
    // The lower drawer.
    void open();
    void close();
};
