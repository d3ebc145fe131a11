#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

// Scrolls its children up and down. A drag that starts on a row scrolls too, and cancels the row's tap.
class ListView : public Widget {
public:
    ListView();

    void setScrollBarWidth(float width) { barWidth_ = width; }
    // How far the rows have moved up.
    float getScroll() const { return scroll_; }
    void scrollBy(float distance);
    // Follows a touch on the list or on a widget in it. True once that touch is a drag.
    bool follow(TouchPhase phase, const Touch& touch);

    void update(float seconds) override;
    void drawOver(Canvas& canvas) override;

private:
    float scrollRange() const;

    float scroll_ = 0, barWidth_ = 6, speed_ = 0, draggedThisFrame_ = 0;
    bool dragging_ = false;
};

} // namespace Engine
