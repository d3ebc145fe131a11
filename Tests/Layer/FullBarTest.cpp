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

} // namespace
