/*
 * Follows the way out on the front wall: the frozen clock is melted and set, its alarm moves the
 * whale away, and the door behind it loses its ice, takes a code and leads to ClearScene. The
 * saves enter this chain at different points, with flags standing for the steps already done, so
 * no test relies on another. The clock tests work against moving hands: they poll an angle, press,
 * and then allow time for the hand to snap and the time to be judged. Others cover the hunt, where
 * the door leads nowhere and the whale can be caught.
 */
#include "Tests/Support/GameTest.h"

#include <algorithm>

using enum ConditionType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class ClockTest : public GameTest {
protected:
    void startAtMeltedClock() {
        // A used kettle stands for a melted clock, so the hands are already turning when the view
        // opens.
        start({.used = {ItemType::KETTLE}});
        go(FRONT, {"whale", "clock"});
    }

    float rotationOf(const std::string& hand) const { return node("Clock/" + hand).getRotation(); }
    void waitForHand(const std::string& hand, float degrees) {
        // The difference is not wrapped at a full turn: 358 and -2 count as 360 apart. The target
        // must therefore be an angle that the hand really reports, such as 352 and not -8.
        waitUntil([&] { return std::abs(rotationOf(hand) - degrees) < 2; });
    }
    // The name decides only which hand is watched. The press is the same for both and stops the
    // long hand first, then the short one, so callers must keep that order.
    void stopHand(const std::string& hand, float degrees) {
        waitForHand(hand, degrees);
        press("Clock/obj");
    }
    void expectAlarmToRingOnce() {
        wait(6);
        EXPECT_TRUE(isComplate(CLOCK_SOLVED));
        // One alarm is exactly ten bells, so an alarm set off twice would fail here even though
        // the condition and the views looked right.
        EXPECT_EQ(std::ranges::count(takeSounds(), Sound::BELL), 10);
        EXPECT_THAT(state().views, ElementsAre("HomeLayer", "Whale"));
    }
};

TEST_F(ClockTest, AColdKettleLeavesItFrozen) {
    // KETTLE_BOILED is left out here, unlike in the next test, so the kettle is refused: it stays
    // in hand and the clock stays frozen.
    start({.held = {ItemType::KETTLE}});
    go(FRONT, {"whale", "clock"});
    const float frozenAt = rotationOf("long");
    use(ItemType::KETTLE, "Clock/obj");
    wait(2);
    EXPECT_TRUE(holds(ItemType::KETTLE));
    EXPECT_TRUE(isShown("Clock/obj"));
    EXPECT_EQ(rotationOf("long"), frozenAt);
}

TEST_F(ClockTest, MeltedAndSetItWakesTheWhale) {
    start({.complete = {KETTLE_BOILED}, .held = {ItemType::KETTLE}});
    go(FRONT, {"whale"});
    EXPECT_THAT(takeSounds(), Contains(Sound::WHALE));
    EXPECT_FALSE(canReach("Whale/obj"));

    tap("Whale/clock");
    use(ItemType::KETTLE, "Clock/obj");
    EXPECT_TRUE(isUse(ItemType::KETTLE));
    // Hands snap to the middle of a 60-degree span. 245 lies in 240 to 300 and rests at 270; 352
    // lies in 300 to 360 and rests at 330. Together these are the right time, reached here from
    // near the edges of both spans.
    stopHand("long", 245);
    stopHand("short", 352);
    expectAlarmToRingOnce();

    wait(3);
    // Each takeSounds call empties the record, so this one covers only what was played after the
    // check of the alarm.
    EXPECT_THAT(takeSounds(), Not(Contains(Sound::WHALE)));
    EXPECT_FALSE(isShown("Whale/whale"));
    EXPECT_FALSE(canReach("Whale/clock"));
    tap("Whale/obj");
    EXPECT_EQ(topView(), "Door");

    go(FRONT, {"whale"});
    EXPECT_THAT(state().views, ElementsAre("HomeLayer", "Door"));
}

TEST_F(ClockTest, AWrongTimeSetsBothHandsGoingAgain) {
    startAtMeltedClock();
    // 290 still rests at 270, the right place for the long hand. It is the short hand, going from
    // 62 to 90, that makes the time wrong.
    stopHand("long", 290);
    wait(3);
    EXPECT_EQ(rotationOf("long"), 270); // it waits for the other hand
    stopHand("short", 62);
    wait(0.5);
    EXPECT_EQ(rotationOf("short"), 90);
    wait(1);
    EXPECT_GT(rotationOf("long"), 270);
    EXPECT_GT(rotationOf("short"), 90);
    EXPECT_FALSE(isComplate(CLOCK_SOLVED));
}

// A hand rests in the middle of the two hours that it was stopped in, either side of twelve. The layout
// starts no hand below zero, so the test turns them there.
TEST_F(ClockTest, AStoppedHandRestsOnTheOddHourOfItsTwoHours) {
    startAtMeltedClock();
    struct Stop {
        float longFrom, longTo, shortFrom, shortTo;
    };
    for (const Stop stop : {Stop{-100, -90, 350, 330}, Stop{100, 90, -10, -30}, Stop{-220, -210, 40, 30}}) {
        SCOPED_TRACE(stop.longFrom);
        // Placing each hand just before its press makes the stop exact, with no wait for the hand
        // to come round.
        node("Clock/long").setRotation(stop.longFrom);
        press("Clock/obj");
        node("Clock/short").setRotation(stop.shortFrom);
        press("Clock/obj");
        wait(0.2);
        EXPECT_EQ(rotationOf("long"), stop.longTo);
        EXPECT_EQ(rotationOf("short"), stop.shortTo);
        // Both hands must be running again before the next round, or its first press would not
        // stop the long hand.
        wait(1.2); // both start again
    }
    EXPECT_FALSE(isComplate(CLOCK_SOLVED));
}

// The parameter is the seconds between the two stops. After 0.92 s, the first stop's check would fall
// while the second hand is snapping.
class QuickStopsTest : public ClockTest, public testing::WithParamInterface<double> {};
INSTANTIATE_TEST_SUITE_P(Clock, QuickStopsTest, testing::Values(0.2, 0.92));

TEST_P(QuickStopsTest, RingTheAlarmOnce) {
    startAtMeltedClock();
    waitUntil(
        [&] {
            // Finds a moment from which both stops give the right time. The long hand must be
            // within 245 to 295 now. The short one is stopped later, so its angle is projected at
            // 50 degrees a second: for 0.92 s that adds 46, and it must now be within 20 of 284 to
            // end near 330.
            return std::abs(rotationOf("long") - 270) < 25 &&
                   std::abs(rotationOf("short") + 50 * GetParam() - 330) < 20;
        },
        60);
    press("Clock/obj");
    wait(GetParam());
    press("Clock/obj");
    expectAlarmToRingOnce();
}

class DoorTest : public GameTest {
protected:
    void enterCode() { pressKeys("247"); }
};

TEST_F(DoorTest, PickAndCodeLeadToTheEnding) {
    // The last two flags let the items be used up. Without MAMMOTH_ICE_BROKEN the pick stays in
    // hand after breaking the ice, and without BED_MEDICINE_GIVEN the code is refused, as the next
    // two tests show.
    start({.complete = {WHALE_AWAKE, BED_MEDICINE_GIVEN, MAMMOTH_ICE_BROKEN},
           .held = {ItemType::PICKEL, ItemType::DRUG}});
    go(FRONT, {"whale", "obj"});
    EXPECT_FALSE(canReach("Door/input"));
    use(ItemType::PICKEL, "Door/obj");
    EXPECT_TRUE(isUse(ItemType::PICKEL));

    tap("Door/input");
    enterCode();
    // The entry closes by itself once the code is accepted, so the test waits for the door's view
    // and does not call back.
    waitUntil([&] { return topView() == "Door"; });
    settle();
    EXPECT_TRUE(isUse(ItemType::DRUG));
    EXPECT_TRUE(isShown("Door/open"));

    // Drops the host calls recorded so far, so that the check at the end sees only those made
    // while leaving.
    takeHostMethods();
    press("Door/open");
    // The two waits bracket the change of scene: at 4.9 s the game is still in GameScene with
    // input blocked, and by 5.1 s it has reached ClearScene.
    wait(4.9);
    EXPECT_TRUE(state().blocked);
    EXPECT_EQ(state().scene, "GameScene");
    wait(0.2);
    EXPECT_EQ(state().scene, "ClearScene");
    EXPECT_THAT(takeHostMethods(), Contains("hideFooterBanner"));
}

TEST_F(DoorTest, ThePickIsKeptForTheMammoth) {
    start({.complete = {WHALE_AWAKE}, .held = {ItemType::PICKEL}});
    go(FRONT, {"whale"});
    use(ItemType::PICKEL, "Door/obj");
    EXPECT_TRUE(isComplate(DOOR_ICE_BROKEN));
    EXPECT_TRUE(holds(ItemType::PICKEL));
    back();
    EXPECT_FALSE(isShown("HomeLayer/front/door"));
}

TEST_F(DoorTest, TheCodeWaitsForTheMedicine) {
    start({.complete = {WHALE_AWAKE, DOOR_ICE_BROKEN, DRUG_OPENED}, .held = {ItemType::DRUG}});
    go(FRONT, {"whale", "input"});
    enterCode();
    wait(3);
    EXPECT_FALSE(isComplate(DOOR_CODE_SOLVED));
    back();
    EXPECT_TRUE(isShown("Door/1"));
    EXPECT_FALSE(isShown("Door/2"));
    back();
    EXPECT_TRUE(isShown("HomeLayer/front/pills/1")) << "the pack is seen from across the room as it was left";
    EXPECT_FALSE(isShown("HomeLayer/front/pills/2"));
    tap("HomeLayer/front/whale");

    complate(BED_MEDICINE_GIVEN);
    // No digits are pressed again. The entry has kept the earlier 247, and opening it after the
    // medicine has been given is enough to solve it.
    tap("Door/input");
    wait(0.6);
    EXPECT_TRUE(isComplate(DOOR_CODE_SOLVED));
}

TEST_F(DoorTest, OnALaterVisitItTakesOneTapToOpenAndOneToLeave) {
    start({.complete = {WHALE_AWAKE, DOOR_ICE_BROKEN, DOOR_CODE_SOLVED, DOOR_UNLOCK_SHOWN}});
    go(FRONT, {"whale"});
    EXPECT_FALSE(isShown("Door/7")); // the answer, though the entry is a new game's
    back();
    EXPECT_FALSE(isShown("HomeLayer/front/pills/7"));
    EXPECT_TRUE(isShown("HomeLayer/front/pills/8"));
    tap("HomeLayer/front/whale");
    // The first tap opens the door and stays in the game; the press further down, on the open
    // door, is the one that leaves.
    tap("Door/open");
    EXPECT_TRUE(isShown("Door/open"));
    EXPECT_EQ(state().scene, "GameScene");
    press("Door/open");
    waitUntil([&] { return state().scene == "ClearScene"; });
}

TEST_F(DoorTest, InTheHuntItOpensButLeadsNowhere) {
    startHunt();
    go(FRONT, {"whale", "open"});
    EXPECT_TRUE(isShown("Door/open"));
    EXPECT_FALSE(canReach("Door/open"));
}

using WhaleTest = GameTest;

// The whale's hotspot reaches from the clock to its tail and leaves the things beside it to their own.
TEST_F(WhaleTest, TakesTheTouchesOnItselfAndNotOnItsNeighbours) {
    const struct {
        Engine::Vec2 at;
        const char* opens;
    } taps[]{{inView(440, 235), "Golf"},             // the gauge's left half
             {inView(200, 180), "ExtinguisherView"}, // the right edge of the window over the cabinet
             {inView(320, 128), "Whale"},            // the clock
             {inView(424, 452), "Whale"},            // its tail
             {inView(208, 520), "Whale"}};           // its nose
    start();
    for (const auto& [at, opens] : taps) {
        // Each tap may have opened another view, and the points are meant for the front wall, so
        // every round starts by returning there.
        turnTo(FRONT);
        tapAt(at);
        settle();
        EXPECT_EQ(topView(), opens) << at.x << ", " << at.y;
    }
}

TEST_F(WhaleTest, SingsInTheHuntUntilItIsCaught) {
    startHunt({.complete = {RECORDER_PLAYED}});
    EXPECT_TRUE(isShown("HomeLayer/front/music1"));
    go(FRONT, {"whale"});
    EXPECT_FALSE(isShown("Whale/pills/2")) << "the exit's pack as it was left to open the door";
    EXPECT_TRUE(isShown("Whale/pills/3"));
    // The catch must clear the whale, its hotspot and its music here, and the whale and its music
    // in the wall view too.
    take("Whale/action_");
    EXPECT_TRUE(isGet(ItemType::BONUS_WHALE));
    for (const auto gone : {"Whale/whale", "Whale/action_", "Whale/music1"})
        EXPECT_FALSE(isShown(gone)) << gone;

    back();
    wait(0.2);
    for (const auto gone : {"HomeLayer/front/whale", "HomeLayer/front/whale2", "HomeLayer/front/music1"})
        EXPECT_FALSE(isShown(gone)) << gone;
}

} // namespace
