#pragma once

#include "Engine/Core/Geometry.h"

#include <concepts>
#include <functional>
#include <vector>

namespace Engine {

class Node;

// Something that happens to a node over time. It is a value: running it, or repeating it, runs a copy.
// Any callable without parameters is an action that takes no time.
class Action {
public:
    struct Run {
        Node& node;
        const bool& stopped; // may turn true in the middle of a step
    };
    // Advances by some seconds. Once the action is over it returns the seconds that it did not need.
    using Step = std::function<std::optional<double>(Run, double seconds)>;

    Action(double duration, Step step) : duration_(duration), step_(std::move(step)) {}
    template <std::invocable Callback>
    Action(Callback callback) : Action(instant(std::move(callback))) {}

    double duration() const { return duration_; }
    std::optional<double> advance(Run run, double seconds) { return step_(run, seconds); }

private:
    static Action instant(std::function<void()> callback);

    double duration_;
    Step step_;
};

Action delay(float seconds);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
// Reduces the start angle into (-360, 360), then goes straight to the target.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action setVisible(bool visible);
Action toggleVisibility();
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> together);
Action repeat(Action action, int times);
Action repeatForever(Action action);

Action easeIn(Action action, float rate = 2);
Action easeOut(Action action, float rate = 2);
Action easeInOut(Action action, float rate = 2);

template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), Action(std::move(rest))...});
}

template <class... Rest>
Action spawn(Action first, Rest... rest) {
    return spawn(std::vector<Action>{std::move(first), Action(std::move(rest))...});
}

} // namespace Engine
