#pragma once

#include "Common/Singleton.h"
#include "MiniGames/PowerGauge.h"

// Throws a ball as a catapult does: pull back and let go, with a gauge and an arrow to aim by. No game uses
// it. Give it a gauge, an arrow and a ball before any touch.
class PowerManager : public Node, public Singleton<PowerManager> {
public:
    // Also makes it ready for another throw.
    void createPowerGauge(Node* parent);
    void createArrow(Node* parent);
    // The ball must have a physics body.
    void setBall(Node* node) { ball = node; }
    // Kept within the window.
    void setBallPosition(Vec2 position);

    void touch(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);

private:
    static constexpr int MAX_VELOCITY = 1800;

    void setPower(Vec2 pull);
    void setArrowRotation();
    void throwBall(Vec2 velocity);
    void cancelThrow();

    Vec2 startPoint, currentPoint;
    int power = 0, throwCount = 0;
    // The ball has been thrown, and dragging does nothing.
    bool locked = false;
    Ref<PowerGauge> gauge;
    Ref<Sprite> arrow;
    Ref<Node> ball;
};
