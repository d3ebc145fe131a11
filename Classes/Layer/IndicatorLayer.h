#pragma once

#include "Layer/BaseLayer.h"

// "Please wait": a dark veil with a flurry of snowflakes, while all input is held off. Nothing in the game
// takes long enough to need it.
class IndicatorLayer : public BaseLayer {
public:
    static constexpr auto indicatorFileName = "indicator.png";

    static Ref<IndicatorLayer> create() { return make<IndicatorLayer>(); }
    IndicatorLayer();

    void startAnimation();
    void stopAnimation();
    // Shrinks shrinkingNode, which must be a child, away over and over until the indicator stops.
    void animationLoop();

    Ref<Node> shrinkingNode;
    float shrinkSeconds = 1;

private:
    bool running = false;
    // A spare flag that nothing reads.
    bool waiting = true;
    Ref<ParticleSystem> flurry;
};
