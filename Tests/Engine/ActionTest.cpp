/*
 * Runs actions and timers at sixty frames a second and checks what they have done to nodes and
 * counters. Callbacks note their calls in local variables, which are compared after a known number
 * of frames. The last tests cover scene changes and single steps of odd length, where the
 * director's clock is read too.
 */
#include "Tests/Support/EngineTest.h"

#include <cmath>
#include <limits>

using namespace Engine;
using Actions = EngineTest;

TEST_F(Actions, EndOnExactValuesOnTimeAndNotBefore) {
    Node* node = add<Node>(scene);
    node->setOpacity(100);
    node->setRotation(750);
    node->runAction(
        spawn(fadeIn(0.3f), easeInOut(scaleTo(0.3f, 1.5f)), moveTo(0.3f, {0.1f, 7}), rotateTo(0.3f, -60)));
    // The actions last 18 frames. After 9 the opacity is half way from 100 to 255, about 177, and
    // the rotation half way from 30 to -60, which is -15.
    frames(9);
    EXPECT_NEAR(node->getOpacity(), 177, 1);
    EXPECT_NEAR(node->getRotation(), -15, 0.01); // from 30, not from 750
    frames(8);
    EXPECT_LT(node->getOpacity(), 255);
    frames(1);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getScaleX(), 1.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{0.1f, 7}));
    EXPECT_EQ(node->getRotation(), -60);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Actions, CarryLeftOverTimeAndAddUpMoves) {
    Node* node = add<Node>(scene);
    int ticks = 0, instants = 0;
    // The delay is shorter than a frame, so the time left over must carry into the next round to
    // make 100 ticks in 60 frames.
    node->runAction(repeatForever(sequence(delay(0.01f), [&] { ++ticks; })));
    // A round that takes no time runs once a frame instead of looping for ever within one.
    node->runAction(repeatForever(sequence(delay(0), [&] { ++instants; })));
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(repeat(moveBy(0.25f, {10, 5}), 2));
    frames(60);
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(instants, 60);
    EXPECT_NEAR(node->getPosition().x, 120, 0.001);
    EXPECT_NEAR(node->getPosition().y, 10, 0.001);
}

TEST_F(Actions, WaitForARunningSceneSurviveAMoveAndEndWithRemoval) {
    const auto node = make<Node>();
    node->runAction(moveBy(1, {60, 0}));
    frames(30);
    EXPECT_EQ(node->getPosition().x, 0);
    scene->addChild(node);
    frames(10);
    Node* other = add<Node>(scene);
    other->addChild(node);
    frames(10);
    // Taking out the parent ends the child's action as well, so x stays at the 20 units of the 20
    // frames before this.
    other->removeFromParent();
    scene->addChild(node);
    frames(10);
    EXPECT_NEAR(node->getPosition().x, 20, 0.001);
}

TEST_F(Actions, RunTheInstantStepsAfterTheirNodeIsRemoved) {
    Node* node = add<Node>(scene);
    std::string steps;
    node->setName("still here");
    // The step right after the removal still runs and may read the node, but the second delay is
    // not waited out, so "!" is missing.
    node->runAction(sequence(
        delay(0.1f), removeSelf(), [&] { steps += node->getName(); }, delay(0.1f), [&] { steps += "!"; }));
    frames(60);
    EXPECT_EQ(steps, "still here");
}

TEST_F(Actions, MayBeStoppedAndStartedFromTheirOwnCallbacks) {
    Node *first = add<Node>(scene), *second = add<Node>(scene);
    std::string order;
    first->runAction(repeatForever(sequence([&] { order += "a"; }, delay(0.1f),
                                            [&] {
                                                // This stops the loop, so there is one "a", but not
                                                // the half-second timer, which rings twice. The
                                                // removal below silences the second node's "b", due
                                                // at the same moment.
                                                first->stopAllActions();
                                                second->removeFromParent();
                                                first->after(0, [&] { order += "c"; });
                                            })));
    second->after(0.1f, [&] { order += "b"; });
    first->every(0.5f, [&] { order += "t"; });
    frames(60);
    EXPECT_EQ(order, "actt");
}

TEST_F(Actions, DuringAFadeBothScenesRunNeitherIsTouchedAndASwitchWaits) {
    const auto next = make<Scene>(), last = make<Scene>();
    int ran = 0, touched = 0;
    for (Node* each : {scene, next.get()}) {
        each->after(1.5f, [&] { ++ran; });
        const auto listener = make<TouchListener>();
        listener->onTouchBegan = [&](const Touch&) { return ++touched; };
        each->addTouchListener(listener);
    }
    director.runScene(next, 2);
    frames(60);
    EXPECT_EQ(pixelAt(5, 5), WHITE);
    tap({5, 5});
    // Asked for one second into a two-second fade, this switch is held back for the remaining 60
    // frames.
    director.runScene(last);
    frames(59);
    EXPECT_EQ(director.runningScene(), next.get());
    frames(1);
    EXPECT_EQ(director.runningScene(), last.get());
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(touched, 0);
}

// As from a slow device, and from a host whose clock has been set back or forward, has stalled or has broken.
TEST_F(Actions, TakeAFramesStepWholeAStallAsAQuarterSecondAndNoNumberOrANegativeStepAsNone) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    const struct {
        double step, advance;
    } CASES[] = {{0.2, 0.2}, {0.25, 0.25}, {10, 0.25}, {1e300, 0.25}, {std::nan(""), 0},
                 {-INF, 0},  {-1e9, 0},    {-0.5, 0},  {INF, 0}};
    for (const auto [step, advance] : CASES) {
        SCOPED_TRACE(step);
        Node* node = add<Node>(scene);
        std::vector<double> rings;
        const double start = director.now();
        const auto ring = [&] { rings.push_back(director.now() - start); };
        // With a step of 0.25 the sequence rings twice and the timer below five times, seven in
        // all; with 0.2 it is one and four.
        node->runAction(sequence(delay(0.1f), ring, delay(0.15f), ring));
        node->every(0.05f, ring);
        director.step(step);
        EXPECT_DOUBLE_EQ(director.now() - start, advance);
        // Every timer that falls due within the step rings in it, as over as many short frames.
        EXPECT_EQ(std::ssize(rings), std::lround(advance / 0.05) + (advance >= 0.1) + (advance >= 0.25));
        // The repeating timer refers to this round's locals, so it must end with them.
        node->removeFromParent();
    }
}
