#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <vector>

namespace Engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// In world coordinates.
struct Touch {
    Vec2 location, previous, start;

    Vec2 delta() const { return location - previous; }
};

// Hears touches while its node is in the running scene, visible or not. Listeners are asked front to back
// until one claims the touch and swallows it; the rest of the touch goes to all that claimed it.
class TouchListener : public RefCounted {
public:
    std::function<bool(const Touch&)> onTouchBegan; // true claims the touch
    std::function<void(const Touch&)> onTouchMoved, onTouchEnded, onTouchCancelled;
    bool swallows = false;

    // Null unless it has been added to a node.
    Node* node() const { return node_; }

private:
    friend class Node;
    Node* node_ = nullptr;
};

std::vector<Ref<TouchListener>> listenersFrontToBack(Node& scene);

// Follows one finger.
class TouchDispatcher {
public:
    void dispatch(Node& scene, TouchPhase phase, Vec2 location);
    // Ends the touch in progress, if any.
    void cancel();

private:
    void notifyClaimants(TouchPhase phase);

    Touch touch_;
    std::vector<Ref<TouchListener>> claimants_;
};

} // namespace Engine
