/*
 * Sets up window-sized nodes, forwards their touches to virtual handlers and fills them with
 * colour.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Scene/Canvas.h"
#include "Engine/Scene/Director.h"

namespace Engine {

Layer::Layer() {
    setSize(Director::get().windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

TouchListener* Layer::listenForTouches(bool swallow) {
    // The node's list keeps the listener alive; the pointer returned is for adjusting or removing
    // it.
    const auto listener = make<TouchListener>();
    listener->swallows = swallow;
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    addTouchListener(listener);
    return listener;
}

void ColorLayer::setFill(Color fill) {
    setColor(fill);
    // setColor() drops the alpha, so it has to be carried over as the opacity.
    setOpacity(fill.a);
}

void ColorLayer::draw(Canvas& canvas) {
    canvas.fillRect(getLocalBox(), getColor());
}

} // namespace Engine
