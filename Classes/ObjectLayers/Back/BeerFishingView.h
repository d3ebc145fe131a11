#pragma once

#include "ObjectLayers/RoomView.h"

// The fishing corner: the polar bear, its bucket, the black locker, and the hole with the dolphin in it.
class BeerFishingView : public RoomView<BeerFishingView> {
public:
    static constexpr auto LAYER_NAME = "BeerFishingView.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    // The dolphin dives, and splashes about until the player follows it.
    void splash();
};
