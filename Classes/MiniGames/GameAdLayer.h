#pragma once

#include "Layer/BaseLayer.h"

// A panel of links to four of the publisher's other games. Nothing in play shows it.
class GameAdLayer : public BaseLayer {
public:
    static constexpr auto LABEL_NAME_DISPLYA = "More playing?";

    static Ref<GameAdLayer> create() { return make<GameAdLayer>(); }
    GameAdLayer();

    // Its one text is translated as it is built.
    void localize() {}
};
