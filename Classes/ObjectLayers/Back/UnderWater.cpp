#include "ObjectLayers/Back/UnderWater.h"

#include "ObjectLayers/Right/TvBottomInput.h"

namespace {

constexpr auto BLUR = ObjectName::OBJ, DOLPHIN = ObjectName::IMAGE;
constexpr float ROUND_SECONDS = 13, BURST_SECONDS = 3, FIRST_BURST = 0.5f, BETWEEN_RINGS = 0.3f;
// The dolphin comes in from the right just before the first burst, stays over each shell until its rings are
// blown, and glides on to the next; after the last it leaves on the left, and the water is empty until the
// next round. So a glance tells which burst is which, and where a round begins.
constexpr float ARRIVING = 0.4f, BLOWN = 1.4f, GLIDING = 1.2f, TURNING = 0.3f, LEAVING = 1.0f;
// How far beyond the edges it swims in from and away to, and how much it rises as it leaves.
constexpr float OFFSTAGE = 300, RISING = 80;

static_assert(std::size(TvBottomInput::CORRECT_SCALE) == UnderWater::SHELLS);
// It glides on only once its rings are out, is over the next shell before the next burst, and is gone before
// the next round.
static_assert(BETWEEN_RINGS * 2 < BLOWN && BLOWN + GLIDING < BURST_SECONDS && ARRIVING < FIRST_BURST);
static_assert(FIRST_BURST + BURST_SECONDS * (UnderWater::SHELLS - 1) + BLOWN + LEAVING < ROUND_SECONDS);

} // namespace

void UnderWater::setupObjects() {
    playSound(Sound::UNDER_WATER2);
    animate(BLUR, repeatForever(sequence(delay(1.2f), [this] {
                playSound(static_cast<int>(++counter) % 2 == 1 ? Sound::UNDER_WATER2 : Sound::UNDER_WATER1);
            })));
    // The layout draws the dolphin blowing over the last shell.
    for (int shell = 0; shell < SHELLS; ++shell)
        shells[shell] = node(numbered(shell + 1))->getPosition().x;
    const Node* pattern = node(ObjectName::SPRITE);
    const Node* dolphin = node(DOLPHIN);
    ringHeight = pattern->getPosition().y;
    fromRings = dolphin->getPosition() - pattern->getPosition();
    blowingTilt = dolphin->getRotation();
    scheduleUpdate();
}

void UnderWater::update(float) {
    const bool goggles = isSelected(ItemType::GOGGLES);
    showIf(BLUR, !goggles);
    // The first round waits for the goggles, so that the player sees it from its start.
    if (goggles && runningActionCount() == 0)
        runAction(repeatForever(sequence([this] { action(); }, delay(ROUND_SECONDS))));
}

// The lock is spelt from right to left, the way that the dolphin swims: the first burst is over the last
// shell.
void UnderWater::action() {
    const auto& answer = TvBottomInput::CORRECT_SCALE;
    swim();
    for (int burst = 0; burst < SHELLS; ++burst)
        animate(DOLPHIN, delay(FIRST_BURST + BURST_SECONDS * burst), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1),
                [this, shell = SHELLS - 1 - burst, rings = answer.rbegin()[burst]] {
                    node(ObjectName::SPRITE)->setPosition(ringsOver(shell));
                    smoke(rings);
                });
}

void UnderWater::swim() {
    Node* dolphin = node(DOLPHIN);
    const auto over = [this](int shell) { return ringsOver(shell) + fromRings; };
    const Vec2 arrival = over(SHELLS - 1);
    std::vector<Action> way{[dolphin, arrival, this] {
                                dolphin->setPosition({arrival.x + OFFSTAGE, arrival.y});
                                dolphin->setRotation(0);
                            },
                            spawn({easeOut(moveTo(ARRIVING, arrival)),
                                   sequence({delay(ARRIVING - TURNING), rotateTo(TURNING, blowingTilt)})}),
                            delay(FIRST_BURST + BLOWN - ARRIVING)};
    // It swims level between shells, and lifts its nose again as it arrives.
    for (int shell = SHELLS - 2; shell >= 0; --shell) {
        way.push_back(spawn({easeInOut(moveTo(GLIDING, over(shell))),
                             sequence({rotateTo(TURNING, 0), delay(GLIDING - 2 * TURNING),
                                       rotateTo(TURNING, blowingTilt)})}));
        way.push_back(delay(BURST_SECONDS - GLIDING));
    }
    const Vec2 departure = over(0);
    way.push_back(spawn({rotateTo(TURNING, 0), easeIn(moveTo(LEAVING, {departure.x - OFFSTAGE - fromRings.x,
                                                                       departure.y + RISING}))}));
    dolphin->runAction(sequence(std::move(way)));
}

void UnderWater::smoke(float count) {
    for (int ring = 0; ring < count; ++ring)
        after(BETWEEN_RINGS * ring, [this, ring] { blowRing(0.4f - 0.1f * ring); });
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
