/*
 * Plays through the window corner on the back wall: a locked suitcase, binoculars and a window
 * that opens on a number code. The tests build a save, walk in with go, and compare what the close
 * view shows with what the wider views show after back. Several checks fall between an action and
 * the end of its animation, so the waits and awaitOpening calls have to keep their places.
 */
#include "Tests/ObjectLayers/Back/BackWallTest.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;
using BackWindowCorner = BackWallTest;

TEST_F(BackWindowCorner, OnlyItsOwnKeyOpensTheSuitcase) {
    start({.held = {KEY_DOOR, KEY_SUITCASE}});
    go(BACK, {"left", "box"});
    EXPECT_FALSE(canReach(here("item")));
    tap(here("obj"));
    use(KEY_DOOR, "SuitCaseHole/front");
    EXPECT_THAT(shown({"action_1", "action_2"}), IsEmpty());

    // The right key is selected and pressed in separate steps so that the test can look in at 4.5
    // s, before awaitOpening lets the rest play out.
    select(KEY_SUITCASE);
    press("SuitCaseHole/front");
    wait(4.5);
    EXPECT_THAT(shown({"action_1", "action_2"}), ElementsAre("action_1", "action_2"));
    awaitOpening();
    EXPECT_FALSE(holds(KEY_SUITCASE));
    // The spanner lies in the open suitcase from every distance until it is taken.
    back();
    EXPECT_TRUE(isShown(here("spanner")));
    back();
    EXPECT_TRUE(isShown(here("spanner")));
    go(BACK, {"left", "box"});
    take("SuitCase/item");
    EXPECT_TRUE(holds(SPANNER));

    back();
    EXPECT_TRUE(isShown(here("box")));
    EXPECT_FALSE(isShown(here("spanner")));
    back();
    EXPECT_TRUE(isShown(here("open")));
    EXPECT_FALSE(isShown(here("spanner")));
}

TEST_F(BackWindowCorner, TheBinocularsShowTheBearOnceTheWindowIsOpen) {
    start({.complete = {BINOCULARS_SOLVED}, .used = {LEVER}});
    go(BACK, {"left", "binoculars"});
    // The same hotspot is tried twice: with the window shut it leads to Window, and after the
    // window has swung open it leads to HelpBeer.
    EXPECT_EQ(topView(), "Window");

    // Solved from beside the fireplace, the window stays frosted from across the room until the window
    // corner is next seen and swings it open.
    go(BACK, {"center", "fire", "window"});
    pressKeys("3124");
    awaitOpening();
    turnTo(BACK);
    EXPECT_THAT(shown({"window", "binoculars"}), IsEmpty());
    tap(here("left"));
    EXPECT_THAT(shown({"open", "beer", "obj"}), IsEmpty());
    awaitOpening();
    EXPECT_THAT(shown({"open", "beer"}), ElementsAre("open", "beer"));
    back();
    EXPECT_THAT(shown({"window"}), ElementsAre("window"));

    go(BACK, {"left", "binoculars"});
    EXPECT_EQ(topView(), "HelpBeer");
    turnTo(BACK);
    EXPECT_TRUE(isShown(here("window")));
}

TEST_F(BackWindowCorner, SolvedInTheCornerTheWindowOpensThereAndThenFromAcrossTheRoom) {
    start({.used = {LEVER}});
    go(BACK, {"left", "obj"});
    pressKeys("3124");
    waitUntil([&] { return topView() == "SuitCaseView"; }, 3);
    EXPECT_THAT(shown({"open", "obj"}), IsEmpty()) << "the opening plays a second after the lock is gone";
    awaitOpening();
    EXPECT_THAT(shown({"open", "beer"}), ElementsAre("open", "beer"));
    back();
    EXPECT_THAT(shown({"window"}), ElementsAre("window"));
}

TEST_F(BackWindowCorner, InTheHuntThereIsNothingToSeeOutside) {
    startHunt();
    go(BACK, {"left"});
    // The name beer is asked for as well, so a list holding just "open" proves that the window is
    // open and the bear is absent.
    EXPECT_THAT(shown({"open", "beer"}), ElementsAre("open"));
    EXPECT_FALSE(canReach(here("binoculars")));
}

} // namespace
