/*
 * Plays through the refrigerator: the freezer with its mould and banana, the lower door with its
 * eggs and drawer, and the locks on both as seen from other views. Entries are read off the drawn
 * bars, so the tests check what the player sees. Solving a lock, its door having opened once and
 * the door standing open now are separate states, and many checks turn on the difference.
 */
#include "Engine/Scene/Sprite.h"
#include "Tests/ObjectLayers/Back/BackWallTest.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

class BackRefrigerator : public BackWallTest {
protected:
    // How many cells each bar on the door shows, or each bar of a lock seen from further off.
    std::string bars(int count, const std::string& lock = "") const {
        // Each bar has four cells, so one digit is enough for it: three presses on the first bar
        // turn 1111 into 4111.
        std::string heights;
        for (int bar = 1; bar <= count; ++bar) {
            const std::string prefix = lock + std::to_string(bar) + "/";
            heights += std::to_string(shown({prefix + "0", prefix + "1", prefix + "2", prefix + "3"}).size());
        }
        return heights;
    }

    // Despite its name, this leaves the door shut: the save says that it has been opened before,
    // and the tests still have to tap it.
    void openFreezer(std::vector<ConditionType> complete) {
        complete.insert(complete.end(), {REFRIGERATOR_TOP_SOLVED, REFRIGERATOR_TOP_OPEN});
        start({.complete = complete, .held = {ICE_DISH}});
        go(BACK, {"center", "obj", "top"});
    }
};

TEST_F(BackRefrigerator, FreezerShowsItsEntryThenOpensOnceOnTheMouldAndTheBanana) {
    start();
    go(BACK, {"center", "obj", "top"});
    EXPECT_EQ(bars(4), "1111");
    tap(here("input"));
    // Three of the five keys; the entry must outlast leaving the lock, since only 34 is pressed
    // later.
    pressKeys("111");
    back();
    EXPECT_EQ(bars(4), "4111");
    EXPECT_THAT(shown({"open", "item", "obj"}), IsEmpty());

    tap(here("input"));
    pressKeys("34");
    awaitOpening();
    take(here("item"));
    EXPECT_TRUE(holds(ICE_DISH));

    go(BACK, {"center", "obj", "top"});
    // Time enough for the door to open by itself a second time, which it must not do.
    wait(2);
    EXPECT_THAT(shown({"open", "item", "obj"}), IsEmpty());
    tap(here("open"));
    EXPECT_THAT(shown({"open", "item", "obj"}), ElementsAre("open", "obj"));
    take(here("obj"));
    EXPECT_TRUE(holds(BANANA));
}

// The doors' locks are seen from the refrigerator, from beside the fireplace and from across the room, and
// each door shows the other's: all of them as they were left, and as solved once they are.
// The freezer comes first in play: the spring that the lower door waits for is frozen in its ice.
TEST_F(BackRefrigerator, EveryViewOfTheRefrigeratorShowsItsLocksAsTheyWereLeft) {
    start();
    const auto expectLocks = [&](std::string_view cubes, std::string_view icicles) {
        SCOPED_TRACE(topView());
        // A door's own view draws its bars without the group name, so the group is looked for only
        // in the other views.
        if (topView() != "RefrigeratorTop") {
            EXPECT_EQ(bars(4, "cubes/"), cubes);
        }
        if (topView() != "RefrigeratorBottom") {
            EXPECT_EQ(bars(5, "icicles/"), icicles);
        }
    };
    // Steps back before each check, so the view it starts from is left out and the room is
    // included.
    const auto walkOut = [&](std::string_view cubes, std::string_view icicles) {
        while (topView() != "HomeLayer") {
            back();
            expectLocks(cubes, icicles);
        }
    };
    go(BACK, {"center", "obj"});
    expectLocks("1111", "11111");

    tap(here("top"));
    tap(here("input"));
    pressKeys("111");
    back();
    walkOut("4111", "11111");
    go(BACK, {"center", "obj", "bottom", "input"});
    pressKeys("2");
    back();
    walkOut("4111", "12111");

    go(BACK, {"center", "obj", "top", "input"});
    pressKeys("34");
    awaitOpening();
    walkOut("4122", "12111");
    go(BACK, {"center", "obj", "bottom", "input"});
    // Together with the 2 from the earlier visit this makes 223334, which shows as 13421.
    pressKeys("23334");
    settle();
    back(); // the right icicles, but no spring yet
    walkOut("4122", "13421");
}

TEST_F(BackRefrigerator, FreezesTheFilledMouldOnceAndOnlyThroughAnOpenDoor) {
    openFreezer({ICE_DISH_FILLED});
    EXPECT_EQ(bars(4), "4122") << "a solved door shows the answer, even after a restart";
    // The door is still shut, so the filled mould must not freeze.
    use(ICE_DISH, here("open"));
    EXPECT_FALSE(isComplate(ICE_DISH_FROZEN));

    press(here("open"));
    // Caught in two stages: first the mould stands in the open freezer, then the door has shut and
    // shows the ice.
    wait(1.2);
    EXPECT_THAT(shown({"open", "item"}), ElementsAre("open", "item"));
    wait(1);
    EXPECT_THAT(shown({"open", "item", "ice"}), ElementsAre("ice"));
    settle();
    EXPECT_TRUE(isComplate(ICE_DISH_FROZEN));
    EXPECT_EQ(node<Engine::Sprite>("ItemListLayer/item1/itemImage").getPictureName(),
              ItemPicture::ICE_DISH_COLD);
    closeItemView();
    EXPECT_THAT(shown({"open", "item", "ice"}), ElementsAre("open"));

    // Already frozen, so the mould now only shuts the door, just as an empty one does.
    use(ICE_DISH, here("open"));
    EXPECT_FALSE(isShown(here("open")));
}

TEST_F(BackRefrigerator, AnEmptyMouldOnlyShutsTheDoor) {
    openFreezer({});
    tap(here("open"));
    use(ICE_DISH, here("open"));
    EXPECT_FALSE(isShown(here("open")));
    EXPECT_FALSE(isComplate(ICE_DISH_FROZEN));
}

TEST_F(BackRefrigerator, LowerDoorLeadsToTheEggsAndThePickOnlyWhileItIsOpen) {
    start({.complete = {REFRIGERATOR_BOTTOM_SOLVED, REFRIGERATOR_BOTTOM_OPEN, WHALE_AWAKE}});
    go(BACK, {"center", "obj", "bottom"});
    EXPECT_EQ(bars(5), "13421");
    // The contents are children of the open door, so shutting it must put all four out of reach
    // together.
    const auto expectShut = [this] {
        for (const char* content : {"open/obj", "open/input", "open/open", "open/item"})
            EXPECT_FALSE(canReach(here(content))) << content;
    };
    expectShut();

    tap(here("open"));
    tap(here("open/obj"));
    EXPECT_EQ(topView(), "RefrigeratorEggs");
    back();
    tap(here("open/input"));
    pressKeys("311223");
    awaitOpening();
    EXPECT_TRUE(canReach(here("open/item")));

    tap(here("open"));
    expectShut();
    tap(here("open"));
    // Shutting the door has shut the drawer as well, and it needs a tap of its own.
    EXPECT_FALSE(canReach(here("open/item")));
    tap(here("open/open"));
    take(here("open/item"));
    EXPECT_TRUE(holds(PICKEL));
}

TEST_F(BackRefrigerator, ADrawerThatOpensByItselfOpensTheDoorWithIt) {
    // The drawer is solved but not yet marked as open, so it opens on arrival. It sits behind the
    // door, which therefore has to open too.
    start({.complete = {REFRIGERATOR_BOTTOM_SOLVED, REFRIGERATOR_BOTTOM_OPEN, REFRIGERATOR_MINI_SOLVED}});
    go(BACK, {"center", "obj", "bottom"});
    awaitOpening();
    EXPECT_THAT(shown({"open/obj", "open/input", "open/item"}), ElementsAre("open/obj", "open/item"));
}

TEST_F(BackRefrigerator, EachViewOnTheWayToTheFreezerHasItsAdvertPanel) {
    start({}, "ja");
    turnTo(BACK);
    // Drops the calls made on the way to the wall, so that only the panels of this walk are
    // counted.
    takeCalls();
    go(BACK, {"center", "obj", "top", "input"});
    // Four taps but three panels: the lock's close-up asks for none of its own.
    EXPECT_THAT(takeAdvertPanels(), ElementsAre(3, 2, 1));
}

} // namespace
