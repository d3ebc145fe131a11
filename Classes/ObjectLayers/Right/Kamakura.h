#pragma once

#include "ObjectLayers/RoomView.h"

// Inside the snow hut: an iron lever behind icicles and, during the hunt, a gull behind a locked door.
class Kamakura : public RoomView<Kamakura> {
public:
    static constexpr auto LAYER_NAME = "Kamakura.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    // The magnet draws the lever out.
    void action();
    // The key opens the door.
    void keyAction();
};
