/*
 * Ties callbacks to the end of a touch, with setWidgetEvent adding the modal lock check on top of
 * onTouchEnd.
 */
#include "Layer/BaseLayer.h"

#include "Manager/GameManager.h"

void BaseLayer::setWidgetEvent(Widget* widget, Callback callback) {
    onTouchEnd(widget, [callback = std::move(callback)] {
        // Read at each touch and not when the handler is set, so a lock taken later still counts.
        if (!GameManager::isTouch)
            callback();
    });
}

void onTouchEnd(Widget* widget, Callback callback) {
    widget->setTouchHandler([callback = std::move(callback)](TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            callback();
    });
}
