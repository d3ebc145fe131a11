#pragma once

#include "ObjectLayers/ObjectLayer.h"

// The place for a game machine's view. It is empty, and nothing in the room leads to it.
class GameMachineLayer : public ObjectLayer {
public:
    // Never loaded.
    static constexpr auto LAYER_NAME = "GameMachineLayer.csb";

    static Ref<GameMachineLayer> create() { return make<GameMachineLayer>(); }
    GameMachineLayer() { initWithRect(ROOM); }

    // There are no texts to translate.
    void localize() {}
};
