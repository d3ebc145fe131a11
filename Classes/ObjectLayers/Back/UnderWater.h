#pragma once

#include "ObjectLayers/RoomView.h"

// Under the ice. With the goggles the dolphin can be seen blowing the answer to TvBottomInput in rings.
class UnderWater : public RoomView<UnderWater> {
public:
    static constexpr auto LAYER_NAME = "UnderWater.csb";

    void update(float seconds) override;

private:
    void setupObjects() override;
    // One round of four bursts.
    void action();
    // One burst of this many rings.
    void smoke(float count);
    void blowRing(float scale);
};
