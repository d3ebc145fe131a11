#pragma once

#include "Engine/Action/Scheduler.h"
#include "Engine/Input/Touch.h"

// A listener that makes a tap, a long tap or a swipe of one touch. The game scene tells its one swipe apart
// by itself, so nothing in the game uses this.
class EventListenerGesture : public Engine::TouchListener {
public:
    enum class SwipeDirection { NONE, UP, DOWN, LEFT, RIGHT };

    static Engine::Ref<EventListenerGesture> create() { return Engine::make<EventListenerGesture>(); }
    EventListenerGesture();
    ~EventListenerGesture() override;
    // A new listener with the same callbacks and thresholds.
    Engine::Ref<EventListenerGesture> clone() const;
    bool checkAvailable() const;

    // Both refuse anything that is not above zero.
    void setLongTapThreshouldSeconds(float seconds);
    void setSwipeThreshouldDistance(float distance);

    // onLongTapBegan is given where the finger is; the other two, how far it moved in its last event.
    std::function<void(Engine::Vec2)> onTap, onLongTapBegan, onLongTapEnded;
    std::function<void(SwipeDirection)> onSwipe;

private:
    enum class Gesture { NONE = 0, LONG_TAP = 2, SWIPE = 3 };

    bool begin(const Engine::Touch& touch);
    void move(const Engine::Touch& touch);
    void end(const Engine::Touch& touch);
    void reset();
    // The hold timer, every HOLD_TIMER_SECONDS.
    void _updateInTouch(float seconds);

    float longTapThreshold = 0.1f, swipeThreshold = 10;
    // On the game's clock. The second is a spare that nothing sets or reads.
    double startTime = 0, endTime = 0;
    Engine::Vec2 startLocation, currentLocation;
    Gesture gesture = Gesture::NONE;
    bool touching = false;
    Engine::TaskId holdTimer = 0;
};
