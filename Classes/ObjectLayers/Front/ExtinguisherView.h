#pragma once

#include "ObjectLayers/RoomView.h"

// The front wall's left corner: the extinguisher in its glass cabinet, the toaster, the penguin and a window.
class ExtinguisherView : public RoomView<ExtinguisherView> {
public:
    static constexpr auto LAYER_NAME = "ExtinguisherView.csb";

    void loadLayer() override;
    using ObjectLayer::close;

private:
    void setupObjects() override;
    void open() { swingDoor(true); }
    void close() { swingDoor(false); }
    void swingDoor(bool opened);
};
