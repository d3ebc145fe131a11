/*
 * Checks how views are stacked over the hub, how the hub's walls turn, and when a lock accepts its
 * answer. The tests drive the scene both by taps and by direct calls, often without waiting
 * between two steps, because overlapping transitions are what they are about. settle() marks the
 * points where the stack must have come to rest.
 */
#include "Manager/SceneManager.h"
#include "ObjectLayers/SampleLayer.h"
#include "Scene/GameScene.h"
#include "Tests/Support/GameTest.h"

using namespace testing;

namespace {

class ViewStack : public GameTest {
protected:
    static GameScene& scene() { return *SceneManager::getGameScene(); }
};

// The freezer's four stacks of ice cubes stand for every lock.
class SolveWatcher : public ViewStack {
protected:
    // Opens the freezer's lock and enters its answer: three presses of "1", none of "2", one each
    // of "3" and "4". It returns without waiting, so the tests time the lock from the last press.
    void enterAnswer() {
        start();
        go(BACK, {"center", "obj", "top", "input"});
        for (const char* key : {"1", "1", "1", "3", "4"})
            pressKey(key);
    }
    void pressKey(const std::string& key) { press("RefrigeratorTopInput/front/" + key); }
    static bool solved() { return isComplate(ConditionType::REFRIGERATOR_TOP_SOLVED); }
    bool canWalkAway() const { return canReach("GameScene/footer/back") && canReach("ItemListLayer/menu"); }
};

} // namespace

TEST_F(ViewStack, ShowsTheArrowsOnTheHubAndTheBackButtonElsewhere) {
    start();
    const auto buttons = [&] {
        return std::array{canReach("GameScene/footer/left"), canReach("GameScene/footer/back"),
                          canReach("GameScene/footer/right")};
    };
    scene().addObjectLayer(SampleLayer::create());
    EXPECT_TRUE(isShown("HomeLayer/front")) << "until the new view has faded in";
    settle();
    EXPECT_FALSE(isShown("HomeLayer/front"));
    EXPECT_THAT(buttons(), ElementsAre(false, true, false));
    back();
    EXPECT_TRUE(isShown("HomeLayer/front"));
    EXPECT_THAT(buttons(), ElementsAre(true, false, true));
}

TEST_F(ViewStack, TwoPopsCloseTogetherTakeOneViewAndNoneTakesTheHub) {
    start();
    go(BACK, {"center", "obj", "top"});
    press("GameScene/footer/back");
    // Comes while the press above is still closing its view. Of the four views open, only
    // RefrigeratorTop may go, leaving three.
    scene().removeObjectLayer();
    settle();
    EXPECT_THAT(state().views, ElementsAre("HomeLayer", "RefrigeratorView", "Refrigerator"));

    // Asks for five views when only two lie above the hub; the hub has to stay, also after the
    // further removal below.
    scene().removeObjectLayer(5);
    settle();
    scene().removeObjectLayer();
    settle();
    EXPECT_THAT(state().views, ElementsAre("HomeLayer"));
    // Shows that the hub still takes taps after the surplus removals.
    go(FRONT, {"left"});
}

TEST_F(ViewStack, AWallRestsExactlyInPlaceHoweverFastThePlayerTurns) {
    start();
    const Vec2 left = find("GameScene/footer/left");
    // No waits, so turns overlap. The wall reached is read from the state below rather than worked
    // out from fifty taps, as not every tap need count.
    for (int taps = 0; taps < 50; ++taps)
        tapAt(left);
    settle();
    // Counts along with the names, which must stand in the order of the wall numbers: front is 0,
    // left is 3.
    int wall = 0;
    for (const std::string name : {"front", "right", "back", "left"}) {
        const Node& panel = *node("HomeLayer/front").getParent()->child(name);
        EXPECT_EQ(panel.isVisible(), wall++ == state().wall) << name;
        EXPECT_TRUE(!panel.isVisible() || panel.getPosition().x == 0) << name;
    }
}

TEST_F(ViewStack, TheFishAndThePenguinWaitUntilThePlayerTurnsAway) {
    start({.used = {ItemType::BOND, ItemType::MAGURO}});
    go(FRONT, {"left"});
    // Coming back to the same wall is not enough; the conditions are met only by the turn that
    // follows.
    back();
    EXPECT_FALSE(isComplate(ConditionType::FISH_CAUGHT) || isComplate(ConditionType::MAGURO_SERVED));
    turnTo(LEFT);
    EXPECT_TRUE(isComplate(ConditionType::FISH_CAUGHT) && isComplate(ConditionType::MAGURO_SERVED));
    EXPECT_FALSE(isComplate(ConditionType::BONUS_MAGURO_SERVED));
}

TEST_F(SolveWatcher, AcceptsARightEntryAfterHalfASecondInWhichThePlayerCannotLeave) {
    enterAnswer();
    // 0.4 and then 0.55 seconds after the last press lie on either side of the half second.
    wait(0.4);
    EXPECT_FALSE(solved() || canWalkAway());
    wait(0.15);
    EXPECT_TRUE(solved());
    wait(1.2);
    EXPECT_EQ(topView(), "RefrigeratorTop");
    settle();
    EXPECT_TRUE(canWalkAway());
    EXPECT_EQ(std::ranges::count(takeSounds(), Sound::CORRECT), 1);
}

TEST_F(SolveWatcher, LetsGoOfAnEntryThatIsChangedInTime) {
    enterAnswer();
    wait(0.3);
    // Pressed 0.3 seconds in, this makes the entry wrong before it is accepted. The second that
    // follows would have been ample for the old entry to count.
    pressKey("2");
    wait(1);
    EXPECT_FALSE(solved());
    EXPECT_TRUE(canWalkAway());
}

TEST_F(SolveWatcher, GivesTheTouchBackWhenItsLockIsTakenAway) {
    enterAnswer();
    wait(0.45);
    // Removes the lock just before its half second is up. The touch it was holding back must
    // return although nothing was solved.
    scene().removeObjectLayer();
    wait(1);
    EXPECT_FALSE(solved());
    EXPECT_TRUE(canWalkAway());
}
