/*
 * Covers the bathtub on the left wall: the balloon in its window, the boat that a spring sets
 * going, and the tuna caught with a rod. The tuna helpers form a path: goToTuna checks the wide
 * views on the way in, admireCatch closes the item's view and ends at BathTab, and
 * expectTunaGoneFromWideViews steps out from there. Two tests lift the block on input in the
 * middle of a catch to see that the catch does not depend on it.
 */
#include "Manager/GameManager.h"
#include "Tests/Support/GameTest.h"

namespace {

using enum ItemType;

class Bathtub : public GameTest {
protected:
    // The tuna is seen from the wall and from the whole bathtub, which lead to it.
    void goToTuna() {
        // Walks by single taps and not with go, because the tuna has to be checked in each wide
        // view along the way.
        turnTo(LEFT);
        EXPECT_TRUE(isShown("HomeLayer/left/maguro"));
        tap("HomeLayer/left/right");
        EXPECT_TRUE(isShown("BathTabView/maguro"));
        tap("BathTabView/water");
        tap("BathTab/maguro");
    }
    void expectTunaGoneFromWideViews() {
        back();
        EXPECT_EQ(topView(), "BathTabView");
        EXPECT_FALSE(isShown("BathTabView/maguro"));
        back();
        EXPECT_FALSE(isShown("HomeLayer/left/maguro"));
    }
    void admireCatch() {
        // The item's view opens by itself when the catch has played, so its close button becoming
        // reachable marks the end of the animation.
        waitUntil([&] { return canReach("ItemViewLayer/close"); }, 3);
        closeItemView();
        EXPECT_EQ(topView(), "BathTab");
        EXPECT_FALSE(canReach("BathTab/maguro"));
    }
};

TEST_F(Bathtub, LeadsToTheGreenBalloon) {
    start();
    go(LEFT, {"right", "window", "obj"});
    EXPECT_EQ(topView(), "Balloon3");
}

TEST_F(Bathtub, TheSpringWindsTheBoatWhichReelsInTheSweater) {
    start({.held = {SPRING}});
    go(LEFT, {"right", "water", "boat"});
    // The spring is held but not selected, so this tap must not use it.
    tap("BathTabBoat/front");
    EXPECT_FALSE(isUse(SPRING));

    select(SPRING);
    press("BathTabBoat/front");
    wait(5.3);
    EXPECT_TRUE(state().blocked);
    settle();
    EXPECT_TRUE(isUse(SPRING));
    EXPECT_FALSE(isShown("BathTabBoat/yarn"));
    EXPECT_TRUE(isShown("BathTabBoat/image"));

    // The views are listed from near to far, matching the one step back at the start of each
    // round.
    for (const std::string view : {"BathTab", "BathTabView"}) {
        back();
        EXPECT_FALSE(isShown(view + "/yarn"));
        EXPECT_TRUE(isShown(view + "/spring"));
    }
    back();
    EXPECT_FALSE(isShown("HomeLayer/left/sweater"));
    EXPECT_TRUE(isShown("HomeLayer/left/spring"));
}

TEST_F(Bathtub, TheRodCatchesTheTuna) {
    start({.held = {FISHING_ROD, MATCH}});
    goToTuna();
    use(MATCH, "BathTabMaguro/front");
    EXPECT_FALSE(isShown("BathTabMaguro/action_"));

    use(FISHING_ROD, "BathTabMaguro/front");
    admireCatch();
    EXPECT_TRUE(holds(MAGURO));
    EXPECT_TRUE(isUse(FISHING_ROD));
    // In the ordinary game the catch gives MAGURO and does not count as an animal; in the hunt it
    // gives MAGURO_2 and does.
    EXPECT_FALSE(isGet(BONUS_MAGURO));
    expectTunaGoneFromWideViews();
}

TEST_F(Bathtub, TheRodThatCountsIsTheOneSelectedAtTheTap) {
    start({.held = {FISHING_ROD, MATCH}});
    go(LEFT, {"right", "water", "maguro"});
    select(FISHING_ROD);
    press("BathTabMaguro/front");
    // Ending the block early lets the selection change while the catch is still running. The rod
    // must be used up all the same, and the match kept.
    GameManager::getInstance().endIgnoringInteractionEvents(); // as anyone may
    select(MATCH);
    // Without a real change of selection the checks below would prove nothing, so the test stops
    // here if it failed.
    ASSERT_EQ(state().selected, MATCH);

    admireCatch();
    EXPECT_TRUE(holds(MATCH));
    EXPECT_TRUE(holds(MAGURO));
    EXPECT_TRUE(isUse(FISHING_ROD));
}

TEST_F(Bathtub, ASecondTapDuringTheCatchDoesNothing) {
    start({.held = {FISHING_ROD}});
    go(LEFT, {"right", "water", "maguro"});
    select(FISHING_ROD);
    // The point is looked up once, before the catch starts, so the second tap lands on the same
    // spot whatever has become of the hotspot.
    const Engine::Vec2 tuna = find("BathTabMaguro/front");
    tapAt(tuna);
    GameManager::getInstance().endIgnoringInteractionEvents();
    // Starting a catch blocks input, so input that stays unblocked after this tap shows that no
    // second catch has begun.
    tapAt(tuna);
    EXPECT_FALSE(state().blocked) << "the catch has begun again";
    waitUntil([&] { return topView() == "BathTab"; }, 3);
    admireCatch();
}

TEST_F(Bathtub, InTheHuntTheTunaIsBackAndCountsAsAnAnimal) {
    startHunt({.held = {FISHING_ROD_2}});
    goToTuna();
    use(FISHING_ROD_2, "BathTabMaguro/front");
    admireCatch();
    EXPECT_TRUE(holds(MAGURO_2));
    EXPECT_TRUE(isGet(BONUS_MAGURO));
    EXPECT_TRUE(isUse(FISHING_ROD_2));
    expectTunaGoneFromWideViews();
}

} // namespace
