#pragma once

#include "Common/EngineNames.h"

// An upright bar that shows the power of PowerManager's throw.
class PowerGauge : public Sprite {
public:
    static constexpr int FULL = 100;

    static Ref<PowerGauge> create() { return make<PowerGauge>(); }
    PowerGauge();

    // Draws the black cover up, and all the way at FULL.
    void setPower(int power);

private:
    void createBlackLayer();

    Ref<Engine::ColorLayer> cover;
};
