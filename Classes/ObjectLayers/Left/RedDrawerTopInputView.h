#pragma once

#include "ObjectLayers/RoomView.h"

// The chest's upper drawer with its three flags. The suitcase key is inside.
class RedDrawerTopInputView : public RoomView<RedDrawerTopInputView> {
public:
    static constexpr auto LAYER_NAME = "RedDrawerTopInputView.csb";

    void loadLayer() override;
    using ObjectLayer::close;

private:
    void setupObjects() override;
    void open();
    void close();
};
