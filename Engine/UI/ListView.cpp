/*
 * Scrolls a column of rows by moving the rows themselves, while scroll_ records how far they have
 * gone. follow() takes the phases of a touch, decides when it has become a drag and moves the rows
 * with the finger. Between touches of the same drag, update() turns the distance covered into a
 * speed, which carries the rows on once the finger lifts.
 */
#include "Engine/UI/ListView.h"

#include "Engine/Scene/Canvas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float DRAG_THRESHOLD = 10; // points
constexpr float GLIDE_DECAY = 4;     // per second
constexpr float SLOWEST_GLIDE = 20;  // points a second

} // namespace

ListView::ListView() {
    setClipsChildren(true);
}

// At rest a row lies scroll_ lower than now. With scroll_ at 50 and the lowest row at y -150, the
// range is 200. If there are no rows, or none reaches below the list, it is 0.
float ListView::scrollRange() const {
    float lowest = scroll_;
    for (const auto& row : getChildren())
        lowest = std::min(lowest, row->getBoundingBox().y);
    return scroll_ - lowest;
}

void ListView::scrollBy(float distance) {
    // Cuts the distance to what is left, so that the rows and scroll_ move by the same amount: at
    // 190 of 200, a distance of 30 becomes 10.
    distance = std::clamp(scroll_ + distance, 0.f, scrollRange()) - scroll_;
    scroll_ += distance;
    for (const auto& row : getChildren())
        row->setPositionY(row->getPosition().y + distance);
}

bool ListView::follow(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        dragging_ = false;
        speed_ = draggedThisFrame_ = 0;
        scheduleUpdate();
    } else if (phase == TouchPhase::Moved) {
        // Chosen before dragging_ changes, so the first step of a drag also covers the way to the
        // threshold and the row stays under the finger.
        const Vec2 from = dragging_ ? touch.previous : touch.start;
        dragging_ = dragging_ || (touch.location - touch.start).length() > DRAG_THRESHOLD;
        if (const auto toLocal = toWorld().inverse(); toLocal && dragging_) {
            const float distance = toLocal->apply(touch.location).y - toLocal->apply(from).y;
            scrollBy(distance);
            draggedThisFrame_ += distance;
        }
    } else {
        // The end of a drag still counts as the drag, so it does not tap the row.
        return std::exchange(dragging_, false);
    }
    return dragging_;
}

// A list that is let go while it moves glides on.
void ListView::update(float seconds) {
    if (dragging_ && seconds > 0) {
        // A finger that rests before lifting takes the speed away: 1000, 700, 490 and so on.
        speed_ = std::lerp(speed_, std::exchange(draggedThisFrame_, 0) / seconds, 0.3f);
    } else if (std::abs(speed_) > SLOWEST_GLIDE) {
        scrollBy(speed_ * seconds);
        // The exponential makes a glide slow down alike at any frame rate.
        speed_ *= std::exp(-GLIDE_DECAY * seconds);
    }
}

void ListView::drawOver(Canvas& canvas) {
    const float range = scrollRange();
    if (range < 1)
        return;
    const auto [width, height] = getSize();
    // With a height of 400 and a range of 400 the bar is 200 long. Its y runs from 200 at the top
    // of the list down to 0 at the end.
    const float length = height * height / (height + range);
    canvas.fillRect({width - barWidth_ - 3, (height - length) * (1 - scroll_ / range), barWidth_, length},
                    BLACK.faded(0.3f));
}

} // namespace Engine
