#pragma once

#include "ObjectLayers/RoomView.h"

// Balloons rising outside a window. Counted by colour, they open a door of the television cabinet.
template <class View>
class BalloonView : public RoomView<View> {
    void setupObjects() override { floatDecorations(this->front(), "", 10, 200); }
};

// Five red ones, beside the extinguisher cabinet.
class Balloon1Red : public BalloonView<Balloon1Red> {
public:
    static constexpr auto LAYER_NAME = "Balloon1Red.csb";
};

// Two yellow ones, beyond the golf flag.
class Balloon1Yellow : public BalloonView<Balloon1Yellow> {
public:
    static constexpr auto LAYER_NAME = "Balloon1Yellow.csb";
};

// Four blue ones, beyond the snow hut's flag.
class Balloon2 : public BalloonView<Balloon2> {
public:
    static constexpr auto LAYER_NAME = "Balloon2.csb";
};

// One green one, beside the iceberg.
class Balloon3 : public BalloonView<Balloon3> {
public:
    static constexpr auto LAYER_NAME = "Balloon3.csb";
};
