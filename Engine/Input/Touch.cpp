/*
 * Decides which listeners hear a touch and carries the rest of it to them. A Began touch gathers
 * the listeners of the node tree, sorts them front to back and offers itself to each until a
 * claimant swallows it. The claimants are kept, and later phases go straight to them without
 * another search. Handlers may change the tree, so each listener is held by a Ref and checked
 * again just before its call.
 */
#include "Engine/Input/Touch.h"

#include "Engine/Scene/Node.h"

#include <algorithm>

namespace Engine {
namespace {

// Follows the order in which nodes are drawn, and relies on getChildren() being sorted by local Z.
void collectInDrawingOrder(Node& node, std::vector<Ref<TouchListener>>& listeners) {
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZ() < 0; ++child)
        collectInDrawingOrder(**child, listeners);
    listeners.insert(listeners.end(), node.getTouchListeners().begin(), node.getTouchListeners().end());
    for (; child != children.end(); ++child)
        collectInDrawingOrder(**child, listeners);
}

// An earlier listener may have removed this one, or its node.
bool isListening(const TouchListener& listener) {
    return listener.node() && listener.node()->isRunning();
}

} // namespace

std::vector<Ref<TouchListener>> listenersFrontToBack(Node& scene) {
    std::vector<Ref<TouchListener>> listeners;
    collectInDrawingOrder(scene, listeners);
    // Listeners of equal global Z must keep their tree order, so that the reversal puts the last
    // drawn first.
    std::ranges::stable_sort(listeners, {},
                             [](const auto& listener) { return listener->node()->getGlobalZ(); });
    std::ranges::reverse(listeners);
    return listeners;
}

void TouchDispatcher::dispatch(Node& scene, TouchPhase phase, Vec2 location) {
    if (phase != TouchPhase::Began) {
        touch_ = {location, touch_.location, touch_.start};
        notifyClaimants(phase);
        return;
    }
    cancel();
    touch_ = {location, location, location};
    for (const auto& listener : listenersFrontToBack(scene)) {
        const auto began = listener->onTouchBegan; // a copy, as it may replace itself
        if (!isListening(*listener) || !began || !began(touch_))
            continue;
        claimants_.push_back(listener);
        if (listener->swallows)
            break;
    }
}

void TouchDispatcher::cancel() {
    notifyClaimants(TouchPhase::Cancelled);
}

void TouchDispatcher::notifyClaimants(TouchPhase phase) {
    // Any phase but Moved empties claimants_ before the handlers run, so a handler that calls
    // cancel() cannot end the same touch twice.
    const auto claimants = phase == TouchPhase::Moved ? claimants_ : std::exchange(claimants_, {});
    for (const auto& listener : claimants) {
        const auto handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                             : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                          : listener->onTouchCancelled;
        if (isListening(*listener) && handler)
            handler(touch_);
    }
}

} // namespace Engine
