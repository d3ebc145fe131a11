/*
 * Plays through the red chest on the left wall: the three flag panels that open its upper drawer,
 * the lock on its lower drawer, and the music box that stands on it. A case starts from a chosen
 * save, walks in with go(), acts, and climbs out again with back(), checking on the way what the
 * nearer and farther views draw. Both locks keep their entry in static members, which outlive the
 * views and are put back by ProgressManager.
 */
#include "Manager/ProgressManager.h"
#include "ObjectLayers/Left/RedDrawerBottomInput.h"
#include "ObjectLayers/Left/RedDrawerTopInput.h"
#include "Tests/Support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

class RedChest : public GameTest {
protected:
    // Needs RedDrawerTopInputView on top, and checks that just the asked panel shows before it
    // presses the keys. The panel is left open, so callers step out with back(), unless the last
    // right flag closes it for them.
    void setFlag(int panel, std::string_view keys) {
        tap("RedDrawerTopInputView/touch" + std::to_string(panel));
        EXPECT_EQ(shownNumbers("RedDrawerTopInput/#", 3), std::to_string(panel));
        pressKeys(keys);
    }

    // The numbers of the music box's slides that show.
    std::string slides() const { return shownNumbers("Recorder/obj", 4); }

    // The lever is fitted in a close-up that gives way to the music box by itself, hence the wait
    // for Recorder instead of a back().
    void fitLever(ItemType lever) {
        go(LEFT, {"obj", "obj", "lever1"});
        use(lever, "RecorderLever/front");
        waitUntil([&] { return topView() == "Recorder"; }, 1);
        EXPECT_TRUE(isUse(lever));
    }
};

// One press of 1, one of 2 and two of 3. The first test enters the same keys in two visits, "1"
// and then "233".
constexpr auto TOAST_KEYS = "1233";
constexpr Color BLACK{0, 0, 0}, YELLOW{200, 200, 50}, BLUE{49, 119, 200};

// The chest is seen from the room and from its upper drawer as well: each shows its locks as they were left.
// The flags come first in play, long before the toast that the lower drawer waits for.
TEST_F(RedChest, EveryViewOfTheChestShowsItsLocksAsTheyWereLeft) {
    start();
    // In the room the chest is a part of HomeLayer/left, while further in the top view is itself
    // the chest, so one check serves both. The trace names the view that failed.
    const auto expectChest = [&](Color middle, Color outer, std::string_view firstSlice) {
        const std::string chest = topView() == "HomeLayer" ? "HomeLayer/left" : topView();
        SCOPED_TRACE(chest);
        EXPECT_EQ(node(chest + "/flags/1").getColor(), middle);
        EXPECT_EQ(node(chest + "/flags/touch1").getColor(), outer);
        EXPECT_EQ(node<Engine::Sprite>(chest + "/slices/1").getPictureName(), firstSlice);
    };
    go(LEFT, {"obj"});
    expectChest(Engine::WHITE, BLACK, "Ketle_button1.png");

    tap("RedDrawer/black");
    // One press takes the middle stripe from white to yellow and leaves the outer ones black.
    setFlag(1, "1");
    back();
    EXPECT_EQ(node("RedDrawerTopInputView/1").getColor(), YELLOW);
    back();
    tap("RedDrawer/input");
    pressKeys("1");
    back();
    expectChest(YELLOW, BLACK, "Ketle_button3.png");
    back();
    expectChest(YELLOW, BLACK, "Ketle_button3.png");

    go(LEFT, {"obj", "black"});
    // With the earlier "1" this makes "1111232", the full answer for the first flag, so it counts
    // only if the entry survived leaving the view.
    setFlag(1, "111232");
    back();
    setFlag(3, "133");
    back();
    setFlag(2, "2222");
    // The third right flag closes the panel by itself; a back() straight after the keys would act
    // on a view that is about to change.
    waitUntil([&] { return topView() == "RedDrawerTopInputView"; }, 4);
    back();
    tap("RedDrawer/input");
    pressKeys("233");
    settle();
    back(); // the right slices, but no toast yet: the lower drawer waits for it
    expectChest(BLACK, BLUE, "Ketle_button3.png");
    EXPECT_EQ(node<Engine::Sprite>("RedDrawer/slices/3").getPictureName(), "Ketle_button1.png");
    back();
    expectChest(BLACK, BLUE, "Ketle_button3.png");
}

TEST_F(RedChest, TheThreeFlagsOpenTheUpperDrawer) {
    start();
    go(LEFT, {"obj", "black"});
    // Four presses of 1 take the middle stripe to black. The 2, 3 and 2 are three moves of the
    // outer pair, from black to blue.
    setFlag(1, "1111232"); // either outer stripe moves both
    EXPECT_EQ(node("RedDrawerTopInput/3").getColor(), (Color{49, 119, 200}));
    back();
    EXPECT_EQ(node("RedDrawerTopInputView/1").getColor(), (Color{0, 0, 0}));
    EXPECT_EQ(node("RedDrawerTopInputView/touch1").getColor(), (Color{49, 119, 200}));
    setFlag(3, "133");
    // Gives a lock that wrongly accepts two flags the time to do so before the check.
    wait(1);
    EXPECT_FALSE(isComplate(RED_DRAWER_TOP_SOLVED));
    back();
    setFlag(2, "2222");

    waitUntil([&] { return canReach("RedDrawerTopInputView/item"); }, 4);
    // The first tap shuts the opened drawer and hides its item; the second opens it again, so that
    // the item can be taken.
    tap("RedDrawerTopInputView/open");
    EXPECT_FALSE(canReach("RedDrawerTopInputView/item"));
    tap("RedDrawerTopInputView/open");
    take("RedDrawerTopInputView/item");
    EXPECT_TRUE(holds(KEY_SUITCASE));
}

TEST_F(RedChest, AfterARestartTheSolvedFlagsStillShow) {
    start({.complete = {RED_DRAWER_TOP_SOLVED, RED_DRAWER_TOP_OPEN}, .held = {KEY_SUITCASE}});
    go(LEFT, {"obj", "black"});
    // No key is pressed in this case, so the colour has to follow from the progress given to
    // start().
    EXPECT_EQ(node("RedDrawerTopInputView/touch2").getColor(), (Color{192, 0, 12}));
    tap("RedDrawerTopInputView/open");
    EXPECT_TRUE(isShown("RedDrawerTopInputView/open"));
    EXPECT_FALSE(isShown("RedDrawerTopInputView/item"));
}

TEST_F(RedChest, TheToastOpensTheLowerDrawerOnTheKettle) {
    start({.complete = {BREAD_TOASTED}});
    go(LEFT, {"obj"});
    EXPECT_TRUE(isShown("RedDrawer/kettle"));
    // The kettle is drawn before the drawer is open, but it can be picked up only afterwards.
    EXPECT_FALSE(canReach("RedDrawer/item"));
    tap("RedDrawer/input");
    pressKeys(TOAST_KEYS);

    waitUntil([&] { return canReach("RedDrawer/item"); }, 4);
    take("RedDrawer/item");
    EXPECT_TRUE(holds(KETTLE));
    tap("RedDrawer/open");
    EXPECT_FALSE(isShown("RedDrawer/open"));
    EXPECT_FALSE(isShown("RedDrawer/kettle"));
    back();
    EXPECT_FALSE(isShown("HomeLayer/left/kettle"));
}

TEST_F(RedChest, TheRightToastCountsOnlyOnceTheBreadIsToasted) {
    start();
    go(LEFT, {"obj", "input"});
    pressKeys(TOAST_KEYS);
    wait(1);
    EXPECT_FALSE(isComplate(RED_DRAWER_BOTTOM_SOLVED));
    back();

    complate(BREAD_TOASTED);
    // No key is pressed this time: the entry from the first visit is still there, and opening the
    // lock again is enough to have it accepted.
    tap("RedDrawer/input");
    wait(1);
    EXPECT_TRUE(isComplate(RED_DRAWER_BOTTOM_SOLVED));
}

TEST_F(RedChest, ANewGameResetsBothLocks) {
    start();
    go(LEFT, {"obj", "input", "1"});
    go(LEFT, {"obj", "black", "touch2", "1"});
    // Shows that the key presses really changed both entries; otherwise the comparisons after the
    // reset would pass without a reset.
    ASSERT_NE(RedDrawerBottomInput::currentFileNames, RedDrawerBottomInput::DEFAULT_FILENAMES);
    ASSERT_NE(RedDrawerTopInput::currentColorTypes, RedDrawerTopInput::DEFAULT_COLOR_TYPES);
    ProgressManager::getInstance().resetAllData();
    EXPECT_EQ(RedDrawerBottomInput::currentFileNames, RedDrawerBottomInput::DEFAULT_FILENAMES);
    EXPECT_EQ(RedDrawerTopInput::currentColorTypes, RedDrawerTopInput::DEFAULT_COLOR_TYPES);
}

TEST_F(RedChest, HasItsAdvertPanel) {
    start({}, "ja");
    turnTo(LEFT);
    // Drops the calls recorded on the way in, so that just those of the chest's views are
    // compared.
    takeCalls();
    go(LEFT, {"obj", "obj"});
    back();
    EXPECT_THAT(takeAdvertPanels(), testing::ElementsAre(4, 4));
}

TEST_F(RedChest, WithItsLeverTheMusicBoxShowsItsSlidesInTurn) {
    start({.held = {LEVER}});
    fitLever(LEVER);
    std::string seen = slides();
    for (int turn = 0; turn < 5; ++turn) {
        tap("Recorder/front");
        seen += slides();
    }
    // Six readings, one before the first turn and five after, join to only five digits, so at
    // least one of them shows no slide.
    EXPECT_EQ(seen, "23412");
    // The ordinary lever turns the slides but does not count as playing the tune; that takes the
    // hunt's lever.
    EXPECT_FALSE(isComplate(RECORDER_PLAYED));
    back();
    EXPECT_TRUE(isShown("RedDrawer/lever"));
    EXPECT_FALSE(isShown("RedDrawer/music1"));
    tap("RedDrawer/black");
    EXPECT_TRUE(isShown("RedDrawerTopInputView/lever")) << "the music box stands on the chest";
    back();
    back();
    EXPECT_TRUE(isShown("HomeLayer/left/lever"));
}

TEST_F(RedChest, InTheHuntOneTurnOfTheSecondLeverPlaysTheTune) {
    startHunt({.held = {LEVER_2}});
    go(LEFT, {"obj", "obj"});
    EXPECT_FALSE(canReach("Recorder/front"));
    fitLever(LEVER_2);
    tap("Recorder/front");
    wait(1.5);
    EXPECT_TRUE(isComplate(RECORDER_PLAYED));
    EXPECT_THAT(takeSounds(), testing::Contains(Sound::BGM_GAME2));
    EXPECT_EQ(slides(), "");
    EXPECT_TRUE(isShown("Recorder/lever1"));
    EXPECT_FALSE(canReach("Recorder/front"));

    back();
    EXPECT_TRUE(isShown("RedDrawer/music1"));
    tap("RedDrawer/obj");
    back();
    // The view has been left and entered again by now. A count of 1 shows that its animation runs
    // and was not started a second time on top of the first.
    EXPECT_EQ(node("RedDrawer/action_").runningActionCount(), 1);
    back();
    EXPECT_TRUE(isShown("HomeLayer/left/bonus")) << "the mammoth has come to the door";
}

} // namespace
