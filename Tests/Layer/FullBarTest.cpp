#include "Layer/BonusListLayer.h"
#include "Layer/ItemViewLayer.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Walkthrough.h"

using namespace testing;

using enum ItemType;

namespace {

// Whatever gives one item for another must find a slot for it, in a bar as full as play can have it then. In
// the escape every item goes before the next few come, so the bar is never full; in the hunt, it is full with
// its four items, the loaf or the toast, and the rod.
struct Exchange {
    const char* name;
    bool hunt;
    Save save; // with the hunt's four items, when it is on
    long freeSlots;
    Player::Wall wall;
    std::vector<std::string_view> way; // none for an item that works in its zoomed view
    const char* hotspot;
    ItemType used, given;
};

const Exchange CASES[]{
    {"Tuna",
     false,
     {.complete = {ConditionType::MINI_GAME_1_CLEARED}, .held = {FISHING_ROD, BOND}},
     4,
     Player::LEFT,
     {"right", "water", "maguro"},
     "BathTabMaguro/front",
     FISHING_ROD,
     MAGURO},
    {"HuntTuna",
     true,
     {.held = {FISHING_ROD_2, BREAD_3}},
     0,
     Player::LEFT,
     {"right", "water", "maguro"},
     "BathTabMaguro/front",
     FISHING_ROD_2,
     MAGURO_2},
    {"Lever",
     false,
     {.held = {MAGNET, BANANA, KEY_DOOR}},
     3,
     Player::RIGHT,
     {"right", "open"},
     "Kamakura/front",
     MAGNET,
     LEVER},
    {"HuntLever",
     true,
     {.held = {BONUS_GULL, FISHING_ROD_2, BREAD_3}, .used = {KEY_DOOR_2}},
     1,
     Player::RIGHT,
     {"right", "open"},
     "Kamakura/front",
     MAGNET_2,
     LEVER_2},
    {"Bread",
     false,
     {.complete = {ConditionType::MINI_GAME_1_CLEARED}, .held = {KNIFE, BOND}},
     4,
     Player::RIGHT,
     {"left", "obj"},
     "Bread/front",
     KNIFE,
     BREAD},
    {"HuntBread",
     true,
     {.complete = {ConditionType::DOLPHIN_KNIFE_USED}},
     2,
     Player::RIGHT,
     {"left", "obj"},
     "Bread/front",
     KNIFE_2,
     BREAD_2},
    {"Spring",
     false,
     {.complete = {ConditionType::ICE_DISH_FILLED, ConditionType::ICE_DISH_FROZEN},
      .held = {ICE_DISH, BANANA, KEY_DOOR}},
     3,
     Player::FRONT,
     {},
     "ItemViewLayer/itemViewLayer",
     ICE_DISH,
     SPRING},
};

class FullBar : public GameTest, public testing::WithParamInterface<Exchange> {};

TEST_P(FullBar, HasASlotForWhatIsGivenInExchange) {
    const Exchange& exchange = GetParam();
    if (exchange.hunt)
        startHunt(exchange.save);
    else
        start(exchange.save);
    ASSERT_EQ(std::ranges::count(state().items, NONE), exchange.freeSlots);

    if (exchange.way.empty()) {
        examine(exchange.used);
        tapAt(node(exchange.hotspot).getWorldBox().centre());
    } else {
        go(exchange.wall, exchange.way);
        use(exchange.used, exchange.hotspot);
    }
    waitUntil([&] { return isGet(exchange.given); }, 8);
    settle();

    EXPECT_TRUE(holds(exchange.given));
    EXPECT_FALSE(holds(exchange.used));
    EXPECT_TRUE(isUse(exchange.used));
    EXPECT_EQ(std::ranges::count(state().items, NONE), exchange.freeSlots);
}

INSTANTIATE_TEST_SUITE_P(All, FullBar, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Exchange>& info) { return info.param.name; });

using Overflow = GameTest;

// The hunt's own four items fill the bar with two left over from the escape: the match, of no more use, and
// the lever, which the recorder takes in the hunt too.
const std::vector<ItemType> TWO_LEFTOVERS{MATCH, LEVER};

TEST_F(Overflow, TheHuntsBreadTakesTheSlotOfALeftoverThatWaitsForRoom) {
    startHunt({.held = TWO_LEFTOVERS});
    go(Player::RIGHT, {"left", "obj"});
    use(KNIFE_2, "Bread/front"); // before the dolphin, so the knife is kept
    waitUntil([&] { return isGet(BREAD_2); }, 8);
    EXPECT_THAT(state().items, ElementsAre(BREAD_2, LEVER, BAT, MAGNET_2, KEY_DOOR_2, KNIFE_2));
    EXPECT_EQ(node<ItemViewLayer>("ItemViewLayer").getItemType(), BREAD_2);
    EXPECT_FALSE(isUse(LEVER));
    closeItemView();

    go(Player::BACK, {"right", "beer"});
    use(BREAD_2, "BeerFishing2/front/beer");
    waitUntil([&] { return isUse(BREAD_2); }, 5);
    closeItemView(); // the bear, found
    EXPECT_THAT(state().items, ElementsAre(MATCH, LEVER, BAT, MAGNET_2, KEY_DOOR_2, KNIFE_2));
    take("BeerFishing2/front/item"); // the rod, in place of a leftover again
    EXPECT_THAT(state().items, ElementsAre(FISHING_ROD_2, LEVER, BAT, MAGNET_2, KEY_DOOR_2, KNIFE_2));
}

TEST_F(Overflow, WhatTheHuntCanUseComesFirstAndTheRestWaitBeforeAndAfterARestart) {
    // At the exit door, with four items left over: items whose hints are all past, so that the hints lead on.
    const std::vector<ItemType> leftovers{KNIFE, GOGGLES, FISHING_ROD, PICKEL};
    Save atTheDoor{.held = leftovers};
    for (int id = static_cast<int>(ConditionType::TUTORIAL_SHOWN);
         id <= static_cast<int>(ConditionType::FIRE_EXTINGUISHED); ++id)
        if (ConditionType{id} != ConditionType::GAME_CLEARED)
            atTheDoor.complete.push_back(ConditionType{id});
    for (int id = static_cast<int>(EXTINGUISHER); id <= static_cast<int>(DRUG); ++id)
        if (std::ranges::count(leftovers, ItemType{id}) == 0)
            atTheDoor.used.push_back(ItemType{id});

    inOwnProcess([&] {
        start(atTheDoor);
        Walkthrough walkthrough(*this);
        walkthrough.step();
        walkthrough.returnToHub(); // past the ending and the title, into the hunt
        ASSERT_TRUE(isBonusStage());
        // The escape's rod still lands the tuna in the bath, so it keeps a slot.
        EXPECT_THAT(state().items, ElementsAre(KNIFE, FISHING_ROD, BAT, MAGNET_2, KEY_DOOR_2, KNIFE_2));
        go(Player::RIGHT, {"right", "open"});
        use(KEY_DOOR_2, "Kamakura/front");
        EXPECT_THAT(state().items, ElementsAre(KNIFE, FISHING_ROD, BAT, MAGNET_2, GOGGLES, KNIFE_2));
    });
    resume();
    EXPECT_THAT(state().items, ElementsAre(KNIFE, GOGGLES, FISHING_ROD, BAT, MAGNET_2, KNIFE_2));
    EXPECT_TRUE(isGet(PICKEL));
    EXPECT_FALSE(isUse(PICKEL));
    Walkthrough(*this).playToTheEnd();
    EXPECT_EQ(BonusListLayer::getGingerCount(), 0) << "the hunt was finished, and a new one set up";
}

TEST_F(Overflow, ASaveWithSevenItemsShowsTheSeventhOnceThereIsRoomAndCanBeFinished) {
    start({.held = {GOGGLES, ICE_DISH, MATCH, BANANA, SPANNER, KEY_SUITCASE, PHONE}});
    EXPECT_THAT(state().items, ElementsAre(GOGGLES, ICE_DISH, MATCH, BANANA, SPANNER, KEY_SUITCASE));
    go(Player::BACK, {"left", "box", "obj"});
    use(KEY_SUITCASE, "SuitCaseHole/front");
    EXPECT_THAT(state().items, ElementsAre(GOGGLES, ICE_DISH, MATCH, BANANA, SPANNER, PHONE));
    Walkthrough(*this).playToTheEnd();
}

} // namespace
