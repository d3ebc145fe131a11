/*
 * Exercises the left corner of the front wall: the code cabinet, the penguin and its dish, the
 * toaster, and the ways to the ice and the balloons. Tests start from a save, walk in with go, and
 * often step out again with back to see that the wider views agree with the close one. Some
 * changes wait for the player to look away, so a turnTo followed by a new go is the trigger under
 * test and not mere travel. The fixtures hold the steps that several tests repeat.
 */
#include "Tests/Support/GameTest.h"

using enum ConditionType;

namespace {

class CabinetTest : public GameTest {
protected:
    // Whether the code is accepted is left to the callers, since one expects a refusal and the
    // other an open cabinet. The wait gives the outcome time to play, so they can check at once.
    void enterCode() {
        go(FRONT, {"left", "input"});
        pressKeys("1456");
        wait(4);
    }
};

// This save lacks the used GOLF_CLUB that the next test has, and that alone makes the same digits
// fail.
TEST_F(CabinetTest, TheCodeWaitsForTheGolfShot) {
    start();
    enterCode();
    EXPECT_FALSE(isComplate(CABINET_CODE_SOLVED));
    back();
    EXPECT_EQ(node("ExtinguisherView/1").getColor(), (Engine::Color{159, 9, 4}));
    EXPECT_EQ(node("ExtinguisherView/2").getColor(), Engine::WHITE);
    EXPECT_FALSE(canReach("ExtinguisherView/item"));
    back();
    EXPECT_EQ(node("HomeLayer/front/bands/1").getColor(), (Engine::Color{159, 9, 4}))
        << "and from across the room";
    EXPECT_EQ(node("HomeLayer/front/bands/2").getColor(), Engine::WHITE);
}

TEST_F(CabinetTest, OpensOnTheExtinguisherAndThenSwingsFreely) {
    start({.used = {ItemType::GOLF_CLUB}});
    enterCode();
    EXPECT_TRUE(canReach("ExtinguisherView/item"));
    tap("ExtinguisherView/open");
    EXPECT_FALSE(canReach("ExtinguisherView/item"));
    EXPECT_TRUE(isShown("ExtinguisherView/close"));

    // The same hotspot works both ways: the tap before this one put the item out of reach, and
    // this one brings it back, which take needs.
    tap("ExtinguisherView/open");
    take("ExtinguisherView/item");
    EXPECT_TRUE(holds(ItemType::EXTINGUISHER));
    tap("ExtinguisherView/open");
    EXPECT_FALSE(isShown("ExtinguisherView/close"));
    back();
    EXPECT_FALSE(isShown("HomeLayer/front/fire"));
}

class PenguinTest : public GameTest {
protected:
    // Walks the whole way from the wall, so it can follow expectOnDish, which ends on HomeLayer.
    // It doesn't check that the item was accepted: a MATCH is offered as well and must leave the
    // dish empty.
    void serve(ItemType tuna) {
        go(FRONT, {"left", "fish", "fish"});
        use(tuna, "IceDish/front");
    }

    // Backs out from the dish, and looks at it from all four distances. While the whole tuna waits, the
    // penguin wherever it is seen is too shy to eat.
    void expectOnDish(bool whole, bool cut) {
        struct Distance {
            const char *wholeTuna, *wedges, *shyPenguin;
        };
        // The rows must stay in the order of the views from the dish outwards, because the loop
        // steps back once after each row. It has to begin with IceDish on top. The dish's own row
        // has a null penguin, which skips that check.
        for (const auto& [wholeTuna, wedges, shyPenguin] :
             {Distance{"IceDish/1", "IceDish/2", nullptr},
              {"Chair/1", "Chair/2", "Chair/obj/shy"},
              {"ExtinguisherView/obj1", "ExtinguisherView/obj2", "ExtinguisherView/obj/shy"},
              {"HomeLayer/front/maguro", "HomeLayer/front/cut", "HomeLayer/front/1/shy"}}) {
            EXPECT_EQ(isShown(wholeTuna), whole) << wholeTuna;
            EXPECT_EQ(isShown(wedges), cut) << wedges;
            if (shyPenguin) {
                EXPECT_EQ(isShown(shyPenguin), whole) << shyPenguin;
            }
            if (topView() != "HomeLayer")
                back();
        }
    }
};

TEST_F(PenguinTest, CutsTheTunaOnceThePlayerTurnsAway) {
    start({.held = {ItemType::MAGURO, ItemType::MATCH}});
    serve(ItemType::MATCH);
    expectOnDish(false, false);
    serve(ItemType::MAGURO);
    EXPECT_TRUE(isUse(ItemType::MAGURO));
    expectOnDish(true, false);
    // Turning to another wall and coming back is what swaps the whole tuna for the wedges. The new
    // walk to the dish is needed anyway, because expectOnDish starts there and the call above
    // ended on the wall.
    turnTo(RIGHT);
    go(FRONT, {"left", "fish", "fish"});
    expectOnDish(false, true);
}

TEST_F(PenguinTest, ComesForTheHuntsTunaAndIsCaught) {
    startHunt({.held = {ItemType::MAGURO_2}});
    serve(ItemType::MAGURO_2);
    back();
    EXPECT_FALSE(canReach("Chair/obj"));
    for (const char* peeker : {"Chair/peek", "ExtinguisherView/peek", "HomeLayer/front/peek"}) {
        EXPECT_TRUE(isShown(peeker)) << "it will not come while watched: " << peeker;
        if (topView() != "HomeLayer")
            back();
    }

    // Seated, it waits to be caught, and no longer asks the player to look away.
    turnTo(RIGHT);
    go(FRONT, {"left", "fish"});
    // These are std::string and not const char*, since the checks below build further paths from
    // them.
    for (const std::string penguin : {"Chair/obj", "ExtinguisherView/obj", "HomeLayer/front/1"}) {
        EXPECT_TRUE(isShown(penguin)) << penguin;
        EXPECT_FALSE(isShown(penguin + "/shy")) << penguin;
        // The peeking penguin is a sibling of the seated one, so the last part of the path is
        // replaced: "HomeLayer/front/1" is cut to "HomeLayer/front" and becomes
        // "HomeLayer/front/peek".
        EXPECT_FALSE(isShown(penguin.substr(0, penguin.rfind('/')) + "/peek")) << penguin;
        if (topView() != "HomeLayer")
            back();
    }
    turnTo(RIGHT);
    go(FRONT, {"left", "fish"});
    EXPECT_FALSE(isShown("Chair/obj/shy")) << "after another wall turn";
    // The flipper has to be seen up, then down, then up again, each within its own short limit, so
    // a hand that stays in one position cannot pass.
    for (const bool raised : {true, false, true})
        waitUntil([&] { return isShown("Chair/hand") == raised; }, 0.3);
    take("Chair/obj");
    EXPECT_TRUE(isGet(ItemType::BONUS_PENGUIN));

    for (const auto& [penguin, flipper] : {std::pair{"Chair/obj", "Chair/hand"},
                                           {"ExtinguisherView/obj", "ExtinguisherView/hand"},
                                           {"HomeLayer/front/1", "HomeLayer/front/2"}}) {
        // The flipper comes and goes while the penguin is there, so one look could catch it in its
        // hidden phase. A second look 0.2 s later makes that less likely to pass for a caught
        // penguin.
        for (int look = 0; look < 2; ++look, wait(0.2))
            EXPECT_FALSE(isShown(penguin) || isShown(flipper)) << penguin;
        if (topView() != "HomeLayer")
            back();
    }
}

using ToasterTest = GameTest;

TEST_F(ToasterTest, BurnsTheClueIntoTheBread) {
    start({.held = {ItemType::BREAD}});
    go(FRONT, {"left", "image", "touch"});
    // The walk ended with a touch on the empty toaster, which must not count as toasting.
    EXPECT_FALSE(isComplate(BREAD_TOASTED));
    use(ItemType::BREAD, "Toaster/touch");

    // The bread waits in the slots.
    go(FRONT, {"left", "image", "touch"});
    // The bread was put in with use, and it is the later touch at the end of this walk that toasts
    // it.
    EXPECT_TRUE(isComplate(BREAD_TOASTED));
    EXPECT_FALSE(isShown("Toaster/toast"));
    // Outside the hunt the toast is something to look at: it cannot be taken, and the toaster
    // leads to its close-up instead.
    EXPECT_FALSE(canReach("Toaster/bread"));
    tap("Toaster/obj");
    EXPECT_EQ(topView(), "ToasterBread");
}

TEST_F(ToasterTest, GivesOneToastInTheHunt) {
    startHunt({.held = {ItemType::BREAD_2}});
    go(FRONT, {"left", "image"});
    use(ItemType::BREAD_2, "Toaster/touch");
    tap("Toaster/touch");
    EXPECT_FALSE(canReach("Toaster/obj"));
    back();
    EXPECT_TRUE(isShown("ExtinguisherView/bread"));

    tap("ExtinguisherView/image");
    take("Toaster/bread");
    EXPECT_TRUE(holds(ItemType::BREAD_3));
    go(FRONT, {"left", "image", "touch"});
    EXPECT_FALSE(isShown("Toaster/bread"));
}

TEST_F(ToasterTest, DoesNotHoldTheBreadThatTheBearAte) {
    // BREAD_2 counts as used whether it went into the toaster or to the bear. The second entry
    // marks the bear's case, in which the toaster must stay empty and a touch must toast nothing.
    startHunt({.used = {ItemType::BREAD_2, ItemType::BONUS_BEER_FISHING}});
    go(FRONT, {"left", "image"});
    EXPECT_FALSE(isShown("Toaster/toast"));
    tap("Toaster/touch");
    EXPECT_FALSE(isComplate(BONUS_BREAD_TOASTED));
}

using CornerTest = GameTest;

TEST_F(CornerTest, LeadsToTheIceAndTheRedBalloons) {
    start();
    go(FRONT, {"left", "fish", "ice"});
    EXPECT_EQ(topView(), "Ice");

    go(FRONT, {"left"});
    wait(29);
    const Engine::Rect window = node("ExtinguisherView/window").getWorldBox();
    for (int tag = 1; tag <= 5; ++tag) {
        // The # prefix finds a balloon by its tag. After 29 s its lower edge must be above the
        // middle of the window and its upper edge still below the window's top, so it has risen
        // without leaving the frame.
        const Engine::Rect balloon = node("ExtinguisherView/#" + std::to_string(tag)).getWorldBox();
        EXPECT_GT(balloon.y, window.centre().y) << tag;
        EXPECT_LT(balloon.top(), window.top()) << tag;
    }
    tap("ExtinguisherView/window");
    EXPECT_EQ(topView(), "Balloon1Red");
}

// The hunt's penguin peeking over the chair's back, under the window's sill and beside the open cabinet,
// leads where the chair does.
TEST_F(CornerTest, APenguinPeekingOverTheChairIsTheWayToIt) {
    startHunt({.used = {ItemType::MAGURO_2}});
    go(FRONT, {"left"});
    ASSERT_TRUE(isShown("ExtinguisherView/peek"));
    // Taps a point and not a named hotspot, so the test covers which of the overlapping things
    // there receives the touch.
    tapAt(inView(400, 412));
    settle();
    EXPECT_EQ(topView(), "Chair");
}

} // namespace
