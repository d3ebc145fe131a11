#include "Tests/Support/GameTest.h"

using enum ItemType;

namespace {

// Whatever gives one item for another must find a slot for it in a bar of six.
struct Exchange {
    const char* name;
    bool hunt;
    Save save; // with the hunt's four items, when it is on
    Player::Wall wall;
    std::vector<std::string_view> way; // none for an item that works in its zoomed view
    const char* hotspot;
    ItemType used, given;
};

// Items that play no part in any of the exchanges.
const std::vector<ItemType> FIVE_OTHERS{SPANNER, PHONE, GOGGLES, BOND, KEY_SUITCASE};
const std::vector<ItemType> HUNT_OTHERS{FISHING_ROD_2, BREAD_3};

std::vector<ItemType> withOthers(ItemType item) {
    std::vector<ItemType> held = FIVE_OTHERS;
    held.push_back(item);
    return held;
}

const Exchange CASES[]{
    {"Tuna",
     false,
     {.held = withOthers(FISHING_ROD)},
     Player::LEFT,
     {"right", "water", "maguro"},
     "BathTabMaguro/front",
     FISHING_ROD,
     MAGURO},
    {"HuntTuna",
     true,
     {.held = {FISHING_ROD_2, BREAD_3}},
     Player::LEFT,
     {"right", "water", "maguro"},
     "BathTabMaguro/front",
     FISHING_ROD_2,
     MAGURO_2},
    {"Lever",
     false,
     {.held = withOthers(MAGNET)},
     Player::RIGHT,
     {"right", "open"},
     "Kamakura/front",
     MAGNET,
     LEVER},
    {"HuntLever",
     true,
     {.held = {BONUS_GULL, FISHING_ROD_2, BREAD_3, BREAD_2}, .used = {KEY_DOOR_2}},
     Player::RIGHT,
     {"right", "open"},
     "Kamakura/front",
     MAGNET_2,
     LEVER_2},
    {"Bread",
     false,
     {.held = withOthers(KNIFE)},
     Player::RIGHT,
     {"left", "obj"},
     "Bread/front",
     KNIFE,
     BREAD},
    {"HuntBread",
     true,
     {.complete = {ConditionType::DOLPHIN_KNIFE_USED}, .held = HUNT_OTHERS},
     Player::RIGHT,
     {"left", "obj"},
     "Bread/front",
     KNIFE_2,
     BREAD_2},
    {"Spring",
     false,
     {.complete = {ConditionType::ICE_DISH_FILLED, ConditionType::ICE_DISH_FROZEN},
      .held = withOthers(ICE_DISH)},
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
    ASSERT_EQ(std::ranges::count(state().items, NONE), 0);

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
    EXPECT_EQ(std::ranges::count(state().items, NONE), 0);
}

INSTANTIATE_TEST_SUITE_P(All, FullBar, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Exchange>& info) { return info.param.name; });

} // namespace
