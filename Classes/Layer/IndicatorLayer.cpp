/*
 * Holds the player off behind a dimming veil and a particle flurry while something is awaited.
 * startAnimation and stopAnimation are a pair: one begins a hold on interaction events in
 * GameManager and the other ends it, so a stop must follow each start. Both also set running,
 * which is what keeps animationLoop going.
 */
#include "Layer/IndicatorLayer.h"

#include "Constants/Constants.h"
#include "Manager/GameManager.h"

namespace {

constexpr float FADE_SECONDS = 0.5f;
// How long a wait may last before the indicator would give up on it. Nothing is done then as yet.
constexpr float PATIENCE_SECONDS = 30;

} // namespace

IndicatorLayer::IndicatorLayer() : flurry(make<ParticleSystem>(Constants::Particle::INDICATOR)) {
    setSwallowTouches(false);
    flurry->restart();
    flurry->setRemoveWhenFinished(true);
    flurry->setPosition(getSize().centre());
    flurry->setScale(0.5f);
    flurry->setVisible(false);
    addChild(flurry, 100);
}

void IndicatorLayer::startAnimation() {
    flurry->setVisible(true);
    runAction(fadeTo(FADE_SECONDS, Constants::Screen::DIMMED));
    running = true;
    GameManager::getInstance().beginIgnoringInteractionEvents();
    runAction(sequence(delay(PATIENCE_SECONDS), [] {}));
}

void IndicatorLayer::stopAnimation() {
    flurry->setVisible(false);
    // Drops a dimming fade still under way, which would otherwise work against the fade-out below.
    stopAllActions();
    runAction(fadeOut(FADE_SECONDS));
    running = false;
    GameManager::getInstance().endIgnoringInteractionEvents();
}

// A round under way when running turns false still ends by restoring the scale to 1.
void IndicatorLayer::animationLoop() {
    if (!running || !shrinkingNode)
        return;
    shrinkingNode->runAction(sequence(scaleTo(shrinkSeconds, 0), [this] {
        shrinkingNode->setScale(1);
        animationLoop();
    }));
}
