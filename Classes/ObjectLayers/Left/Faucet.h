#pragma once

#include "ObjectLayers/RoomView.h"

// The tap from close by, which fills the kettle and the ice mould.
class Faucet : public RoomView<Faucet> {
public:
    static constexpr auto LAYER_NAME = "Faucet.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void addWater();
};
