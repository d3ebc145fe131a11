/*
 * Follows one touch from beginning to end and settles on one gesture for it. Whichever is
 * recognised first wins: the hold timer sets LONG_TAP or a move sets SWIPE, and later moves are
 * then ignored. A release with neither is a tap. A release, a cancelled touch and the destructor
 * all go through reset, which stops the timer and makes room for the next touch.
 */
#include "Common/EventListenerGesture.h"

#include "Common/Check.h"
#include "Engine/Scene/Director.h"

using Engine::Director, Engine::Touch;

namespace {

constexpr float HOLD_TIMER_SECONDS = 0.05f;

} // namespace

EventListenerGesture::EventListenerGesture() {
    onTouchBegan = [this](const Touch& touch) { return begin(touch); };
    onTouchMoved = [this](const Touch& touch) { move(touch); };
    onTouchEnded = [this](const Touch& touch) { end(touch); };
    onTouchCancelled = [this](const Touch&) { reset(); };
}

EventListenerGesture::~EventListenerGesture() {
    // The timer's task holds a bare pointer to this listener, so it must not outlive it.
    reset();
}

Engine::Ref<EventListenerGesture> EventListenerGesture::clone() const {
    // The touch handlers capture their own listener, so they are not copied; the constructor of
    // the new one binds its own.
    auto copy = create();
    copy->onTap = onTap;
    copy->onLongTapBegan = onLongTapBegan;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->longTapThreshold = longTapThreshold;
    copy->swipeThreshold = swipeThreshold;
    return copy;
}

bool EventListenerGesture::checkAvailable() const {
    if (!onTouchBegan)
        reportFailedCheck("Invalid EventListenerGesture!", "Common/EventListenerGesture", __func__);
    return onTouchBegan != nullptr;
}

void EventListenerGesture::setLongTapThreshouldSeconds(float seconds) {
    if (seconds > 0)
        longTapThreshold = seconds;
    else
        Engine::Log::warning("%s : %s", __func__,
                             "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
}

void EventListenerGesture::setSwipeThreshouldDistance(float distance) {
    if (distance > 0)
        swipeThreshold = distance;
    else
        Engine::Log::warning("%s : %s", __func__,
                             "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
}

bool EventListenerGesture::begin(const Touch& touch) {
    // Refuses a second finger while the first is down, as it would overwrite the start of the
    // touch.
    if (touching)
        return false;
    touching = true;
    startTime = Director::get().now();
    startLocation = currentLocation = touch.location;
    holdTimer =
        Director::get().clock().every(HOLD_TIMER_SECONDS, [this] { _updateInTouch(HOLD_TIMER_SECONDS); });
    return true;
}

void EventListenerGesture::_updateInTouch(float) {
    // A long tap is noticed at a tick, so it begins at the first one past the threshold; the tick
    // after a settled gesture stops the timer.
    if (gesture != Gesture::NONE) {
        Director::get().clock().stop(holdTimer);
    } else if (Director::get().now() - startTime > longTapThreshold) {
        gesture = Gesture::LONG_TAP;
        if (onLongTapBegan)
            onLongTapBegan(currentLocation);
    }
}

void EventListenerGesture::move(const Touch& touch) {
    if (gesture != Gesture::NONE)
        return;
    currentLocation = touch.location;
    const auto [dx, dy] = currentLocation - startLocation;
    // With the threshold of 10, a move of 10.9 is cut to 10 and is no swipe, while 11 is one.
    const float across = std::trunc(std::abs(dx)), along = std::trunc(std::abs(dy));
    if (std::max(across, along) <= swipeThreshold)
        return;

    using enum SwipeDirection;
    gesture = Gesture::SWIPE;
    // A tie counts as sideways: 12 to the right and 12 up give RIGHT.
    if (onSwipe)
        onSwipe(along > across ? (dy < 0 ? DOWN : UP) : (dx < 0 ? LEFT : RIGHT));
}

void EventListenerGesture::end(const Touch& touch) {
    // A swipe was already reported in move, so its release calls nothing.
    if (gesture == Gesture::NONE && onTap)
        onTap(touch.delta());
    else if (gesture == Gesture::LONG_TAP && onLongTapEnded)
        onLongTapEnded(touch.delta());
    reset();
}

void EventListenerGesture::reset() {
    Director::get().clock().stop(holdTimer);
    gesture = Gesture::NONE;
    touching = false;
}
