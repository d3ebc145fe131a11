#include "ObjectLayers/Back/UnderWater.h"

#include "ObjectLayers/Right/TvBottomInput.h"

namespace {

constexpr auto BLUR = ObjectName::OBJ, DOLPHIN = ObjectName::IMAGE;
constexpr float ROUND_SECONDS = 13, BURST_SECONDS = 3;

} // namespace

void UnderWater::setupObjects() {
    playSound(Sound::UNDER_WATER2);
    animate(BLUR, repeatForever(sequence(delay(1.2f), [this] {
                playSound(static_cast<int>(++counter) % 2 == 1 ? Sound::UNDER_WATER2 : Sound::UNDER_WATER1);
            })));
    scheduleUpdate();
}

void UnderWater::update(float) {
    const bool goggles = isSelected(ItemType::GOGGLES);
    showIf(BLUR, !goggles);
    // The first round waits for the goggles, so that the player sees it from its start.
    if (goggles && runningActionCount() == 0)
        runAction(repeatForever(sequence([this] { action(); }, delay(ROUND_SECONDS))));
}

// The lock is spelt from right to left, the way that the dolphin swims.
void UnderWater::action() {
    const auto& answer = TvBottomInput::CORRECT_SCALE;
    for (int burst = 0; burst < std::ssize(answer); ++burst)
        animate(DOLPHIN, delay(0.5f + BURST_SECONDS * burst), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1),
                [this, rings = answer.rbegin()[burst]] { smoke(rings); });
}

void UnderWater::smoke(float count) {
    for (int ring = 0; ring < count; ++ring)
        after(0.3f * ring, [this, ring] { blowRing(0.4f - 0.1f * ring); });
}

void UnderWater::blowRing(float scale) {
    const Sprite* pattern = node<Sprite>(ObjectName::SPRITE);
    const auto ring = pattern->copyPicture();
    ring->setName(ObjectName::RING);
    ring->setPosition(pattern->getPosition());
    ring->setScale(scale);
    ring->setVisible(isSelected(ItemType::GOGGLES));
    front()->addChild(ring);
    ring->runAction(sequence(spawn(fadeOut(BURST_SECONDS), scaleTo(BURST_SECONDS, scale + 2)), removeSelf()));
}
