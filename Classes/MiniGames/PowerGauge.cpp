/*
 * Shows power by shrinking a black cover that lies over the gauge's picture.
 */
#include "MiniGames/PowerGauge.h"

#include "Constants/Constants.h"

PowerGauge::PowerGauge() : Sprite(Constants::ImageFileName::GAUGE) {
    setPosition({30, 400});
    // Measures getSize() as it stands here, before the size is changed below.
    createBlackLayer();
    setSize({40, 450});
    setScale(0.8f);
}

void PowerGauge::createBlackLayer() {
    constexpr float MARGIN = 5;
    const auto [width, height] = getSize();
    cover = make<Engine::ColorLayer>(Engine::BLACK);
    cover->setPlacedByCorner(false);
    // Anchored at its top edge, so that scaling lifts the lower edge.
    cover->setAnchor({0.5f, 1});
    cover->setPosition({width / 2, height - MARGIN});
    cover->setSize({width - 2 * MARGIN, height - 2 * MARGIN});
    addChild(cover);
}

void PowerGauge::setPower(int power) {
    // A power of 25 leaves a scale of 0.75; 100 or more leaves 0.
    cover->setScaleY(static_cast<float>(FULL - std::min(power, FULL)) / FULL);
}
