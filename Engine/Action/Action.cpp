/*
 * Makes the actions that animate nodes, as a duration paired with a step function that is given a
 * run and the seconds gone by. A step returns nothing while it is unfinished, and the seconds it
 * did not need once it is done. sequence() and repeated() hand that leftover on, so a chain does
 * not lose time at frame borders. Timed changes are built on tween(); the combinators wrap other
 * actions, whose progress is kept inside their closures, so a copy taken before the start is a
 * fresh action.
 */
#include "Engine/Action/Action.h"

#include "Engine/Scene/Node.h"

#include <algorithm>

namespace Engine {
namespace {

using Run = Action::Run;
using Leftover = std::optional<double>;

// Durations are floats, so six frames of 1/60 s fall a hair short of 0.1f.
constexpr double TOLERANCE = 1e-5;

// Calls apply(node, share) with a share that rises to exactly 1. Each run has its own copy of `apply`.
template <class Apply>
Action tween(double duration, Apply apply) {
    // A duration of zero or less is over at the first step, with a share of 1, so the division
    // below never meets a zero.
    duration = std::max(duration, 0.0);
    return {duration, [=, elapsed = 0.0](Run run, double seconds) mutable -> Leftover {
                // A stopped run changes nothing more and counts as unfinished, which keeps a
                // sequence from moving on to its next step.
                if (run.stopped)
                    return std::nullopt;
                elapsed += seconds;
                const bool over = elapsed >= duration - TOLERANCE;
                apply(run.node, over ? 1.f : static_cast<float>(elapsed / duration));
                // With a duration of 1 s and frames of 0.4 s, the third frame reaches 1.2 s and
                // hands back 0.2 s. The max covers an end within the tolerance, where the
                // difference is negative.
                return over ? Leftover(std::max(elapsed - duration, 0.0)) : std::nullopt;
            }};
}

// Takes a property from wherever it is when the action begins to exactly `end`.
template <class Value>
Action tweenTo(float duration, Value end, auto get, auto set) {
    return tween(duration, [=, start = std::optional<Value>()](Node& node, float share) mutable {
        if (!start)
            start = std::invoke(get, node);
        // The end is set as it is, since the sum might miss it by rounding. Whole numbers are cut
        // on the way: from 0 to 255, a share of 0.5 gives 127.
        std::invoke(set, node, share == 1 ? end : *start + static_cast<Value>((end - *start) * share));
    });
}

// Adds to a property, on top of whatever else changes it meanwhile.
template <class Value>
Action tweenBy(float duration, Value offset, auto get, auto set) {
    return tween(duration, [=, start = Value{}, last = Value{}](Node& node, float share) mutable {
        // Whatever others added since the last step goes into start. Moving by 100 from 10, a
        // share of 0.1 sets 20; if something else then makes it 25, start becomes 15 and a share
        // of 0.2 sets 35.
        start += std::invoke(get, node) - last;
        last = start + offset * share;
        std::invoke(set, node, last);
    });
}

// Takes no time: the change is made and all the seconds are handed back.
Action onNode(void (*change)(Node&)) {
    return {0, [=](Run run, double seconds) -> Leftover {
                change(run.node);
                return seconds;
            }};
}

// Runs an action on a clock that is bent by `curve`, which rises from 0 to 1.
Action eased(Action action, auto curve) {
    const double duration = action.duration();
    return {duration, [=, elapsed = 0.0, handedOn = 0.0](Run run, double seconds) mutable -> Leftover {
                elapsed += seconds;
                const bool over = elapsed >= duration - TOLERANCE;
                // Held just short of the full duration until the outer clock is over, or a curve
                // that rounds up to 1 early would end the inner action too soon.
                const double bent =
                    over ? duration
                         : std::min(curve(elapsed / duration) * duration, duration - 2 * TOLERANCE);
                // The inner action gets only the bent time that is new. With a square curve over 1
                // s, going from 0.5 to 0.6 hands on 0.36 - 0.25 = 0.11 s.
                action.advance(run, bent - std::exchange(handedOn, bent));
                return over ? Leftover(std::max(elapsed - duration, 0.0)) : std::nullopt;
            }};
}

// A negative number of times is for ever.
Action repeated(Action action, int times) {
    const double duration = times < 0 ? INFINITY : action.duration() * times;
    return {duration, [=, current = action](Run run, double seconds) mutable -> Leftover {
                while (times != 0) {
                    const Leftover left = current.advance(run, seconds);
                    // The flag is tested as well because an action without duration reports itself
                    // finished even on a stopped run.
                    if (!left || run.stopped)
                        return std::nullopt;
                    seconds = *left;
                    // The finished copy holds spent progress, so each round starts from the
                    // untouched original. Three rounds of 0.4 s given 1 s at once finish two and
                    // leave the third 0.2 s in.
                    current = action;
                    if (times > 0)
                        --times;
                    else if (action.duration() <= TOLERANCE)
                        return std::nullopt; // once a frame, or the frame would never end
                }
                return seconds;
            }};
}

} // namespace

Action Action::instant(std::function<void()> callback) {
    return {0, [callback = std::move(callback)](Run, double seconds) -> Leftover {
                if (callback)
                    callback();
                return seconds;
            }};
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action fadeTo(float seconds, int opacity) {
    return tweenTo(seconds, opacity, &Node::getOpacity, &Node::setOpacity);
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action moveTo(float seconds, Vec2 position) {
    return tweenTo(seconds, position, &Node::getPosition, &Node::setPosition);
}

Action moveBy(float seconds, Vec2 offset) {
    return tweenBy(seconds, offset, &Node::getPosition, &Node::setPosition);
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return spawn(tweenTo(seconds, scaleX, &Node::getScaleX, &Node::setScaleX),
                 tweenTo(seconds, scaleY, &Node::getScaleY, &Node::setScaleY));
}

Action rotateTo(float seconds, float degrees) {
    // Whole turns are dropped from the start: from 725 degrees, a turn to 90 begins at 5. It is
    // not the shortest way round, as 350 to 10 still goes back through 340 degrees.
    const auto reduced = [](const Node& node) { return std::fmod(node.getRotation(), 360.f); };
    return tweenTo(seconds, degrees, reduced, &Node::setRotation);
}

Action rotateBy(float seconds, float degrees) {
    return tweenBy(seconds, degrees, &Node::getRotation, &Node::setRotation);
}

Action setVisible(bool visible) {
    return visible ? onNode([](Node& node) { node.setVisible(true); })
                   : onNode([](Node& node) { node.setVisible(false); });
}

Action toggleVisibility() {
    return onNode([](Node& node) { node.setVisible(!node.isVisible()); });
}

Action removeSelf() {
    return onNode([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const auto& step : steps)
        duration += step.duration();
    return {duration, [steps = std::move(steps), next = size_t{0}](Run run, double seconds) mutable {
                Leftover left = seconds;
                // Moves on for as long as steps finish within this frame. After a delay of 0.1 s,
                // a frame of 0.15 s gives the next step 0.05 s. An empty sequence hands back
                // everything.
                while (next < steps.size() && (left = steps[next].advance(run, *left)))
                    ++next;
                return left;
            }};
}

Action spawn(std::vector<Action> together) {
    double duration = 0;
    for (const auto& action : together)
        duration = std::max(duration, action.duration());
    return {duration, [running = std::move(together)](Run run, double seconds) mutable -> Leftover {
                double least = seconds;
                // Finished actions are dropped so that they do not run again. The group's leftover
                // is the smallest of those ending in its last frame: with 0.3 s and 0.1 s left
                // over, it is 0.1 s.
                std::erase_if(running, [&](Action& action) {
                    const Leftover left = action.advance(run, seconds);
                    least = std::min(least, left.value_or(0));
                    return left.has_value();
                });
                return running.empty() ? Leftover(least) : std::nullopt;
            }};
}

Action repeat(Action action, int times) {
    // A negative count becomes 0 here, because repeated() would take it as endless.
    return repeated(std::move(action), std::max(times, 0));
}

Action repeatForever(Action action) {
    return repeated(std::move(action), -1);
}

Action easeIn(Action action, float rate) {
    return eased(std::move(action), [=](double t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    return eased(std::move(action), [=](double t) { return 1 - std::pow(1 - t, rate); });
}

Action easeInOut(Action action, float rate) {
    // Two mirrored halves that meet at 0.5. With a rate of 2, a quarter of the time gives 0.125 of
    // the way and three quarters give 0.875.
    return eased(std::move(action), [=](double t) {
        return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

} // namespace Engine
