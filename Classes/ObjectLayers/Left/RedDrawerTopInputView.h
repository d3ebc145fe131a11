#pragma once

#include "ObjectLayers/Compartment.h"

// The chest's upper drawer with its three flags. The suitcase key is inside.
class RedDrawerTopInputView : public RoomView<RedDrawerTopInputView, Compartment> {
public:
    static constexpr auto LAYER_NAME = "RedDrawerTopInputView.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
};
