/*
 * Works through the sink corner on the left wall: the screws and board over the handles, the turns
 * that start the water, the vessels filled at the tap, and the floats seen from the window. The
 * steps build on each other, and the saves enter the chain midway, with a used SPANNER standing
 * for a cleared board. SinkCorner supplies the shared helpers, and two classes derived from it
 * repeat one test over several handle sequences and vessels. Many checks are placed inside an
 * animation, so their waits are part of what is tested.
 */
#include "Engine/Scene/Sprite.h"
#include "Manager/ProgressManager.h"
#include "Tests/Support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

class SinkCorner : public GameTest {
protected:
    // Each character names a handle, so "12" turns handle 1 and then handle 2. The pause lets a
    // turn finish, because a handle ignores taps while it is moving and a repeated digit would be
    // lost.
    void turn(std::string_view handles) {
        for (const char handle : handles) {
            press(std::string("FaucetInput/") + handle);
            wait(0.25);
        }
    }

    // The numbers of the screws that show under this path.
    std::string screws(const std::string& parent) const { return shownNumbers(parent, 4); }
};

TEST_F(SinkCorner, TheSpannerTakesOutEachScrewAndThenTheBoard) {
    start({.held = {SPANNER, BANANA}});
    go(LEFT, {"left"});
    use(BANANA, "FaucetView/1");
    // The helper joins the numbers of the visible screws, so "1234" means that none has come out;
    // with 2 and 3 gone it gives "14".
    EXPECT_EQ(screws("FaucetView/"), "1234");

    use(SPANNER, "FaucetView/2");
    // The spanner stays selected after its first use, so plain taps take out the other screws,
    // including screw 1 at the end of the next walk.
    tap("FaucetView/3");
    back();
    EXPECT_EQ(screws("HomeLayer/left/"), "14");

    go(LEFT, {"left", "1"});
    EXPECT_EQ(screws("FaucetView/"), "4");
    // One remaining screw is enough to keep the handles covered. The spanner is used up only when
    // the fourth is out.
    EXPECT_FALSE(canReach("FaucetView/input"));
    tap("FaucetView/4");
    EXPECT_TRUE(isUse(SPANNER));
    EXPECT_FALSE(isShown("FaucetView/board"));
    tap("FaucetView/input");
    EXPECT_EQ(topView(), "FaucetInput");

    turnTo(LEFT);
    EXPECT_FALSE(isShown("HomeLayer/left/board"));
}

TEST_F(SinkCorner, ANewGamePutsTheScrewsBack) {
    start({.held = {SPANNER}});
    select(SPANNER);
    go(LEFT, {"left", "1"});
    // The reset comes while the close view is open with screw 1 already out, so the wall view must
    // follow the cleared progress and not what was last seen.
    ProgressManager::getInstance().resetAllData();
    back();
    EXPECT_EQ(screws("HomeLayer/left/"), "1234");
}

TEST_F(SinkCorner, AfterARestartNoUnseenScrewCoversTheHandles) {
    start({.used = {SPANNER}});
    go(LEFT, {"left"});
    EXPECT_EQ(screws("FaucetView/"), "");

    const Engine::Vec2 middle = find("FaucetView/input");
    // Taps four points around the middle of the handles' hotspot. A hidden screw that still took
    // touches would swallow one of them, and the view would not open.
    for (const Engine::Vec2 corner : {Engine::Vec2{-115, -60}, {115, -60}, {-115, 60}, {115, 60}}) {
        tapAt(middle + corner);
        settle();
        ASSERT_EQ(topView(), "FaucetInput");
        back();
    }
}

// Runs one test per sequence. "2221221" is "1221222" read backwards, and "1111221222" is 111
// followed by "1221222", so extra turns at the start must not spoil a right ending.
class FaucetHandles : public SinkCorner, public testing::WithParamInterface<std::string> {};

TEST_P(FaucetHandles, TurnTheWaterOn) {
    start({.used = {SPANNER}});
    go(LEFT, {"left", "input"});
    turn(GetParam());
    waitUntil([&] { return topView() == "FaucetView"; }, 2);
    EXPECT_TRUE(isComplate(FAUCET_WATER_ON));
    // The condition is set before the water appears. A player who leaves at this moment has
    // already solved it, and the picture fades in afterwards to the full opacity of 255.
    EXPECT_FALSE(isShown("FaucetView/water"));

    settle();
    EXPECT_EQ(node("FaucetView/water").getOpacity(), 255);
    EXPECT_TRUE(isShown("FaucetView/lever"));
    EXPECT_FALSE(canReach("FaucetView/input"));
    EXPECT_FALSE(isShown("HomeLayer/left/water"));
    back();
    EXPECT_TRUE(isShown("HomeLayer/left/water")) << "the tap runs from across the room too";
}

// Forwards, backwards, and after a false start.
INSTANTIATE_TEST_SUITE_P(, FaucetHandles, testing::Values("1221222", "2221221", "1111221222"),
                         [](const auto& info) { return info.param; });

TEST_F(SinkCorner, TheHandlesForgetTheirTurnsAndIgnoreTapsWhileTurning) {
    start({.used = {SPANNER}});
    go(LEFT, {"left", "input"});
    // These are the first six turns of "1221222". If they were remembered after leaving, the
    // single turn of handle 2 below would complete the code.
    turn("122122");
    back();
    tap("FaucetView/input");
    press("FaucetInput/2");
    // A turning handle is out of reach while its neighbour still answers, so the block belongs to
    // the one handle and not to the whole view.
    EXPECT_FALSE(canReach("FaucetInput/2"));
    EXPECT_TRUE(canReach("FaucetInput/1"));
    wait(2);
    // One turn is 120 degrees. The four earlier turns of this handle have left no trace, or it
    // would stand elsewhere.
    EXPECT_FLOAT_EQ(node("FaucetInput/2").getRotation(), 120);
    EXPECT_FALSE(isComplate(FAUCET_SOLVED));
}

// The mould is found before the tap runs; the kettle long after.
TEST_F(SinkCorner, ADryTapFillsNothing) {
    start({.held = {ICE_DISH}});
    go(LEFT, {"left", "obj"});
    use(ICE_DISH, "Faucet/front");
    EXPECT_FALSE(isComplate(ICE_DISH_FILLED));
}

// One case for the test below. The save must already hold the vessel, filled is the condition that
// the water sets, and picture is the node shown under the tap while it fills.
struct Vessel {
    const char* name;
    Save save;
    ItemType vessel;
    ConditionType filled;
    const char* picture;
};

class RunningWater : public SinkCorner, public testing::WithParamInterface<Vessel> {};

TEST_P(RunningWater, FillsTheVesselOnce) {
    const auto& [name, save, vessel, filled, picture] = GetParam();
    start(save);
    go(LEFT, {"left", "obj"});
    select(vessel);
    EXPECT_FALSE(isComplate(filled));
    press("Faucet/front");
    wait(1.5);
    EXPECT_TRUE(isComplate(filled));
    EXPECT_TRUE(isShown(picture));
    waitUntil([&] { return canReach("ItemViewLayer/close"); }, 2);
    closeItemView();
    EXPECT_TRUE(holds(vessel));

    // The vessel is full now, so a second press must not play the filling again.
    press("Faucet/front");
    wait(1);
    EXPECT_FALSE(isShown(picture));
}

// The mould and the kettle are never held together: the kettle comes after the mould's spring is out.
INSTANTIATE_TEST_SUITE_P(
    , RunningWater,
    testing::Values(Vessel{"Kettle", {.held = {KETTLE}}, KETTLE, KETTLE_FILLED, "Faucet/kettle"},
                    Vessel{
                        "IceDish",
                        {.complete = {FAUCET_SOLVED, FAUCET_WATER_ON}, .held = {ICE_DISH}, .used = {SPANNER}},
                        ICE_DISH,
                        ICE_DISH_FILLED,
                        "Faucet/spring"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SinkCorner, TheFilledVesselIsShownEvenIfTheSelectionHasMovedOn) {
    start({.held = {KETTLE, MATCH}});
    go(LEFT, {"left", "obj"});
    select(KETTLE);
    press("Faucet/front");
    wait(2.05); // input is back, and the zoomed view is yet to come
    // The second slot holds the match, following the order of the held items in the save.
    press("ItemListLayer/item2");
    ASSERT_EQ(state().selected, MATCH);
    wait(1);
    EXPECT_TRUE(findNode("Kettle"));
}

TEST_F(SinkCorner, TheBarShowsTheMouldFullEvenIfThePlayerLeavesAtOnce) {
    start({.complete = {FAUCET_SOLVED, FAUCET_WATER_ON}, .held = {ICE_DISH}, .used = {SPANNER}});
    go(LEFT, {"left", "obj"});
    select(ICE_DISH);
    press("Faucet/front");
    // Leaves as soon as input is back, while the rest of the filling may still be due. The item
    // bar must show the full mould even so.
    waitUntil([&] { return !state().blocked; });
    press("GameScene/footer/back");
    wait(1);
    EXPECT_EQ(topView(), "FaucetView");
    EXPECT_EQ(node<Engine::Sprite>("ItemListLayer/item1/itemImage").getPictureName(),
              ItemPicture::ICE_DISH_WATER);
}

TEST_F(SinkCorner, TheFloatsGoUnderInTheOrderOfTheirLockAgainAndAgain) {
    start({.complete = {WHALE_AWAKE}});
    turnTo(LEFT);
    EXPECT_TRUE(isShown("HomeLayer/left/whale"));
    go(LEFT, {"left", "window", "obj"});

    std::string seen;
    // Shifts the samples away from the moments when the floats change. Each round then takes six
    // samples 1 s apart and a pause of 1.5 s, which is 7.5 s in all.
    wait(0.85);
    for (int round = 0; round < 2; ++round) {
        for (int bite = 0; bite < 6; ++bite) {
            seen += shownNumbers("FishingRod/", 3);
            wait(1);
        }
        wait(1.5);
    }
    // One number per sample gives "311223" for a round. Seeing it twice shows that the pattern
    // repeats, and two floats showing at once would add a digit and fail.
    EXPECT_EQ(seen, "311223311223");
}

TEST_F(SinkCorner, TheWhaleHasLeftTheWindowInTheHunt) {
    startHunt();
    turnTo(LEFT);
    EXPECT_FALSE(isShown("HomeLayer/left/whale"));
    go(LEFT, {"left"});
    EXPECT_FALSE(canReach("FaucetView/window"));
}

} // namespace
