/*
 * Turns a drag into a throw. touch() marks the start, touchMoved() derives the power and updates
 * the gauge and arrow, and touchEnded() either throws the ball or takes the pull back. After a
 * throw the lock makes further drags do nothing until createPowerGauge() is called again.
 */
#include "MiniGames/PowerManager.h"

#include "Constants/Constants.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Physics.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"

#include <algorithm>

namespace {

namespace Log = Engine::Log;

constexpr int ON_TOP = 100;
// A pull up to the first power is taken back, and one beyond the second is an overreach that loses speed.
constexpr int TOO_WEAK = 20, TOO_STRONG = 120;

} // namespace

void PowerManager::createPowerGauge(Node* parent) {
    locked = false;
    gauge = PowerGauge::create();
    parent->addChild(gauge, ON_TOP);
}

void PowerManager::createArrow(Node* parent) {
    arrow = make<Sprite>(Constants::ImageFileName::ARROW);
    arrow->setPosition({121, 131});
    arrow->setVisible(false);
    arrow->setScale(0.5f);
    parent->addChild(arrow, ON_TOP);
}

void PowerManager::setBallPosition(Vec2 position) {
    ball->setPosition({std::clamp(position.x, 0.f, Constants::Screen::WIDTH),
                       std::clamp(position.y, 0.f, Constants::Screen::HEIGHT)});
}

void PowerManager::touch(Vec2 point) {
    startPoint = point;
    // Without this, a tap with no drag would be judged by the power of the previous pull.
    power = 0;
}

void PowerManager::touchMoved(Vec2 point) {
    if (locked)
        return;
    currentPoint = point;
    // Taken from the finger back to the start, so a drag down and left aims up and right.
    const Vec2 pull = (startPoint - point) * 6;
    Log::debug("x %f", pull.x);
    Log::debug("y %f", pull.y);
    Log::debug("power %d", power);
    setPower(pull);
    setArrowRotation();
    gauge->setPower(power);
}

void PowerManager::touchEnded(Vec2 point) {
    if (locked)
        return;
    if (power <= TOO_WEAK)
        cancelThrow();
    else
        throwBall((startPoint - point) * 5);
}

void PowerManager::setPower(Vec2 pull) {
    // The divisor is 1800 / 100 = 18. A drag of 30 by 30 gives a pull of 180 by 180 and a power of
    // 20, which is still too weak. The result is not capped at FULL, because throwBall() looks for
    // values beyond it.
    power = static_cast<int>((std::abs(pull.x) + std::abs(pull.y)) / (MAX_VELOCITY / PowerGauge::FULL));
}

void PowerManager::setArrowRotation() {
    arrow->setVisible(true);
    arrow->setRotation(-(startPoint - currentPoint).angle());
    // From FULL upwards the arrow keeps its last size, while it still turns.
    if (power < PowerGauge::FULL)
        arrow->setScale(static_cast<float>(power) / PowerGauge::FULL);
}

void PowerManager::throwBall(Vec2 velocity) {
    GameManager::getInstance().beginIgnoringInteractionEvents();
    playSound(Sound::JUMP, 0.5f);
    // Each axis is limited by itself. A level drag of 400 asks for 2000 and gets 1800; its power
    // is 2400 / 18 = 133, an overreach, so the ball leaves at 1350.
    const auto capped = [](float speed) { return std::clamp<float>(speed, -MAX_VELOCITY, MAX_VELOCITY); };
    velocity = Vec2{capped(velocity.x), capped(velocity.y)} * (power > TOO_STRONG ? 0.75f : 1);
    Log::debug("velocity = %f, %f", velocity.x, velocity.y);
    ball->getPhysicsBody()->velocity = velocity;
    // Gravity comes on with the throw, to bend the ball's path.
    SceneManager::getInstance().setGravity({0, -980}, 1);
    locked = true;
    Log::debug("投球数 %d", ++throwCount);
}

void PowerManager::cancelThrow() {
    locked = false;
    gauge->setPower(0);
    arrow->setVisible(false);
}
