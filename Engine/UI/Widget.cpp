/*
 * Turns raw touches into presses for a widget, its subclass and its handler. Each phase of a
 * claimed touch passes through handle(), which first offers it to the nearest list around the
 * widget. Only if the list does not take it as a drag does the widget hear it unchanged.
 */
#include "Engine/UI/Widget.h"

#include "Engine/UI/ListView.h"

namespace Engine {

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // The listener is added once, on the first enabling. Disabling only clears the flag, which is
    // read when a touch begins and again when it ends.
    if (!enabled || std::exchange(listening_, true))
        return;
    const auto listener = make<TouchListener>();
    listener->swallows = true;
    listener->onTouchBegan = [this](const Touch& touch) {
        if (!acceptsTouchAt(touch.location))
            return false;
        takenByList_ = false;
        handle(TouchPhase::Began, touch);
        return true;
    };
    listener->onTouchMoved = [this](const Touch& touch) { handle(TouchPhase::Moved, touch); };
    listener->onTouchCancelled = [this](const Touch& touch) { handle(TouchPhase::Cancelled, touch); };
    listener->onTouchEnded = [this](const Touch& touch) {
        // It may blink while it is held, but not be switched off or have its view put away.
        const bool inside = touchEnabled_ && getParent()->isVisibleInTree() && isUnder(touch.location);
        handle(inside ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
    };
    addTouchListener(listener);
}

bool Widget::acceptsTouchAt(Vec2 point) const {
    return touchEnabled_ && isVisibleInTree() && isUnder(point);
}

bool Widget::isUnder(Vec2 point) const {
    // A row scrolled out of its list keeps its box, so the clipping ancestors must be asked too,
    // or it could be pressed where it is not seen.
    for (const Node* above = getParent(); above; above = above->getParent())
        if (above->clipsChildren() && !above->containsWorldPoint(point))
            return false;
    return containsWorldPoint(point);
}

void Widget::handle(TouchPhase phase, const Touch& touch) {
    ListView* list = nullptr;
    // Starts at the widget itself, so a touch on the bare list scrolls it as well.
    for (Node* node = this; node && !list; node = node->getParent())
        list = dynamic_cast<ListView*>(node);
    if (list && list->follow(phase, touch)) {
        // The widget hears a single Cancelled when the drag starts, and nothing more of that
        // touch, not even its end.
        if (std::exchange(takenByList_, true))
            return;
        phase = TouchPhase::Cancelled;
    }
    // Set before onTouch() and the handler run, so both see the new state. It goes off when a held
    // finger slides out, and on again when it returns.
    pressed_ = (phase == TouchPhase::Began || phase == TouchPhase::Moved) && isUnder(touch.location);
    onTouch(phase, touch);
    if (const auto handler = handler_) // a copy, as it may replace itself
        handler(phase);
}

} // namespace Engine
