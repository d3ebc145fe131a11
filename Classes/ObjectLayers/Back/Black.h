#pragma once

#include "ObjectLayers/RoomView.h"

// The black locker beside the fishing hole. The golf club is inside.
class Black : public RoomView<Black> {
public:
    static constexpr auto LAYER_NAME = "Black.csb";

    void loadLayer() override;
    using ObjectLayer::close;

private:
    void setupObjects() override;
    void open();
    void close();
};
