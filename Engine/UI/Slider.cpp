/*
 * Draws a bar that is cut off at a percentage, and turns a finger's place along a slider into such
 * a percentage. A touch ends up in Slider::setPercent, which a caller may also use directly, and
 * which keeps the number, the fill and the thumb in step.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Scene/Canvas.h"

#include <algorithm>

namespace Engine {

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.f, 100.f);
}

void LoadingBar::draw(Canvas& canvas) {
    const Rect& art = getArt().place;
    // The cut is measured from the widget's edge, not the picture's. At 50 percent of a width of
    // 200, with the picture starting at 10, the clip is 90 wide and ends at 100.
    if (percent_ < 100)
        canvas.clipTo({art.x, art.y, getSize().width * percent_ / 100 - art.x, art.height});
    if (percent_ > 0)
        Widget::draw(canvas);
}

Rect Slider::track() const {
    const Node* fill = findChild("fill");
    return fill ? fill->getBoundingBox() : getLocalBox();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    if (auto* fill = findChild<LoadingBar>("fill"))
        fill->setPercent(percent_);
    if (Node* thumb = findChild("thumb"))
        thumb->setPositionX(track().x + track().width * percent_ / 100);
}

void Slider::onTouch(TouchPhase phase, const Touch& touch) {
    const auto toLocal = toWorld().inverse();
    // An empty track would mean dividing by zero. On a track from 20 to 220, a touch at 120 gives
    // 50; one beyond an end is clamped by setPercent.
    if (toLocal && !track().empty() && (phase == TouchPhase::Began || phase == TouchPhase::Moved))
        setPercent(std::lround((toLocal->apply(touch.location).x - track().x) / track().width * 100));
}

} // namespace Engine
