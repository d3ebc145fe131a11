#pragma once

#include "ObjectLayers/RoomView.h"

// The ball on its tee. The club or the bat, used here, goes back to the green for the shot.
class Bomb : public RoomView<Bomb> {
public:
    static constexpr auto LAYER_NAME = "Bomb.csb";

    using ObjectLayer::close;

private:
    void setupObjects() override;
    void close();
};
