#pragma once

#include "ObjectLayers/RoomView.h"

#include <array>

// Under the ice. With the goggles the dolphin can be seen blowing the answer to TvBottomInput in rings.
class UnderWater : public RoomView<UnderWater> {
public:
    static constexpr auto LAYER_NAME = "UnderWater.csb";
    // The shells on the sand, from the left: one for each key of the lock, and each burst over one of them.
    static constexpr int SHELLS = 4;

    void update(float seconds) override;

private:
    void setupObjects() override;
    // One round of four bursts.
    void action();
    // One burst of this many rings.
    void smoke(float count);
    void blowRing(float scale);
    // The dolphin's way through a round, from shell to shell.
    void swim();
    // Where the rings of a burst start: over its shell.
    Vec2 ringsOver(int shell) const { return {shells[shell], ringHeight}; }

    std::array<float, SHELLS> shells{};
    float ringHeight = 0;
    // Where the dolphin lies from the rings that it blows, and how far it lifts its nose to blow them.
    Vec2 fromRings;
    float blowingTilt = 0;
};
