#pragma once

#include "ObjectLayers/Compartment.h"

// The front wall's left corner: the extinguisher in its glass cabinet, the toaster, the penguin and a window.
class ExtinguisherView : public RoomView<ExtinguisherView, Compartment> {
public:
    static constexpr auto LAYER_NAME = "ExtinguisherView.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void swingDoor(bool opened) override;
};
