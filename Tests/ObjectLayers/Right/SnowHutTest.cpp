/*
 * Tests the snow hut on the right wall: its balloons, the lever that a magnet pulls out, and in
 * the hunt the gull behind a locked door. The pull takes time and blocks input meanwhile, so two
 * cases lift the block by hand to act in the middle of it. The state of the hut is also checked
 * from the farther views.
 */
#include "Tests/Support/GameTest.h"

#include "Manager/GameManager.h"

using enum ItemType;

namespace {

using SnowHut = GameTest;

TEST_F(SnowHut, LeadsToFourBlueBalloons) {
    start();
    go(RIGHT, {"right", "window"});
    wait(14);
    tap("KamakuraFlag/window");
    EXPECT_EQ(topView(), "Balloon2");
    // A fourth balloon exists and a fifth does not, in each view that draws them. findNode() is
    // asked because this is about existence, not visibility.
    for (const std::string view : {"HomeLayer/right", "KamakuraView", "KamakuraFlag"}) {
        EXPECT_TRUE(findNode(view + "/obj4")) << view;
        EXPECT_FALSE(findNode(view + "/obj5")) << view;
    }
}

TEST_F(SnowHut, OnlyTheMagnetDrawsTheLeverOut) {
    start({.held = {BANANA, MAGNET}});
    go(RIGHT, {"right", "open"});
    use(BANANA, "Kamakura/front");
    EXPECT_TRUE(isShown("Kamakura/obj"));

    select(MAGNET);
    take("Kamakura/front");
    EXPECT_TRUE(holds(LEVER));
    EXPECT_TRUE(isUse(MAGNET));
    EXPECT_FALSE(isShown("Kamakura/obj"));
    back();
    EXPECT_FALSE(isShown("KamakuraView/item"));
    back();
    EXPECT_FALSE(isShown("HomeLayer/right/item"));
    for (const char* door : {"HomeLayer/right/close", "HomeLayer/right/open"})
        EXPECT_FALSE(findNode(door)->isVisible()) << door << ": the hut has no door before the hunt";
}

TEST_F(SnowHut, UsesUpTheMagnetEvenIfAnotherItemIsSelectedDuringThePull) {
    start({.held = {BANANA, MAGNET}});
    go(RIGHT, {"right", "open"});
    select(MAGNET);
    press("Kamakura/front");
    // The pull blocks input; lifting the block lets the other item be selected while the pull is
    // still running.
    GameManager::getInstance().endIgnoringInteractionEvents(); // as anyone may
    select(BANANA);
    // The lever must not be out yet, or the selection would have changed too late to test
    // anything.
    ASSERT_FALSE(isGet(LEVER));

    waitUntil([&] { return holds(LEVER); }, 3);
    EXPECT_TRUE(holds(BANANA));
    // The pull uses up the item it began with, not the one selected when it ends.
    EXPECT_TRUE(isUse(MAGNET));
}

TEST_F(SnowHut, ASecondTapDuringThePullDoesNothing) {
    start({.held = {MAGNET}});
    go(RIGHT, {"right", "open"});
    select(MAGNET);
    press("Kamakura/front");
    wait(1);
    GameManager::getInstance().endIgnoringInteractionEvents();
    press("Kamakura/front");
    // A new pull would block input again, so unblocked input shows that the second press was
    // ignored.
    EXPECT_FALSE(state().blocked) << "the pull has begun again";
    // The first pull still finishes: one second has passed, and two more make up the three allowed
    // in the case above.
    waitUntil([&] { return holds(LEVER); }, 2);
}

TEST_F(SnowHut, InTheHuntTheKeyFreesTheGullAndOnlyThenTheLever) {
    startHunt();
    turnTo(RIGHT);
    EXPECT_TRUE(isShown("HomeLayer/right/close"));
    EXPECT_FALSE(findNode("HomeLayer/right/open")->isVisible());
    EXPECT_TRUE(isShown("HomeLayer/right/item")) << "the hunt's lever is in the hut";
    go(RIGHT, {"right", "open"});
    EXPECT_TRUE(isShown("Kamakura/close"));
    EXPECT_FALSE(canReach("Kamakura/bonus"));

    // startHunt() was given no items, yet this key and the magnet are at hand: the hunt brings
    // them itself.
    use(KEY_DOOR_2, "Kamakura/front");
    EXPECT_TRUE(isUse(KEY_DOOR_2));
    EXPECT_FALSE(isShown("Kamakura/close"));
    // The door is open, but the gull still sits there, so the magnet draws nothing. The same
    // magnet works below, once the gull is taken.
    use(MAGNET_2, "Kamakura/front");
    EXPECT_FALSE(isGet(LEVER_2));

    back();
    EXPECT_TRUE(isShown("KamakuraView/bonus"));
    EXPECT_TRUE(isShown("KamakuraView/key"));
    back();
    EXPECT_TRUE(isShown("HomeLayer/right/open"));
    EXPECT_FALSE(findNode("HomeLayer/right/close")->isVisible()) << "the wall hides the shut door";
    EXPECT_TRUE(isShown("HomeLayer/right/bonus"));

    go(RIGHT, {"right", "open"});
    take("Kamakura/bonus");
    EXPECT_TRUE(isGet(BONUS_GULL));
    select(MAGNET_2);
    take("Kamakura/front");
    EXPECT_TRUE(holds(LEVER_2));
    EXPECT_TRUE(isUse(MAGNET_2));
    back();
    EXPECT_FALSE(isShown("KamakuraView/bonus"));
    EXPECT_FALSE(isShown("KamakuraView/item"));
    back();
    EXPECT_FALSE(isShown("HomeLayer/right/bonus"));
    EXPECT_FALSE(isShown("HomeLayer/right/item"));
}

} // namespace
