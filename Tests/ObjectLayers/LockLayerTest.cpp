#include "Tests/Support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

// The locks whose keys count the order of the taps and show nothing of them.
struct TapOrderCase {
    std::string name;
    Save save;
    void (*open)(Player&);
    std::string_view answer;
    ConditionType solved;
};

const TapOrderCase FLOATS{"RefrigeratorMiniInput",
                          {.complete = {WHALE_AWAKE, REFRIGERATOR_BOTTOM_SOLVED, REFRIGERATOR_BOTTOM_OPEN}},
                          [](Player& player) {
                              player.go(Player::BACK, {"center", "obj", "bottom", "open", "open/input"});
                          },
                          "311223",
                          REFRIGERATOR_MINI_SOLVED};
const TapOrderCase PANES{"WindowInput",
                         {.used = {LEVER}},
                         [](Player& player) {
                             player.go(Player::BACK, {"left", "obj"});
                         },
                         "3124",
                         WINDOW_SOLVED};
const TapOrderCase HANDLES{"FaucetInput",
                           {.used = {SPANNER}},
                           [](Player& player) {
                               player.go(Player::LEFT, {"left", "input"});
                           },
                           "1221222",
                           FAUCET_SOLVED};

struct Look {
    float scaleX, scaleY;
    Engine::Color color;
    bool operator==(const Look&) const = default;
};

class TapOrderKeys : public GameTest, public testing::WithParamInterface<TapOrderCase> {
protected:
    void openLock() {
        start(GetParam().save);
        GetParam().open(*this);
        ASSERT_EQ(topView(), GetParam().name);
        for (const char number : GetParam().answer)
            atRest[number] = lookOf(number);
    }

    std::string keyPath(char number) const { return GetParam().name + "/front/" + number; }
    Look lookOf(char number) const {
        const Engine::Node& key = node(keyPath(number));
        return {key.getScaleX(), key.getScaleY(), key.getColor()};
    }
    // Smaller and darker than at rest.
    bool isDipped(char number) {
        const Look now = lookOf(number), rest = atRest.at(number);
        return now.scaleX < rest.scaleX && now.scaleY < rest.scaleY && now.color != rest.color;
    }

    std::map<char, Look> atRest;
};

std::string nameOf(const testing::TestParamInfo<TapOrderCase>& info) {
    return info.param.name;
}

TEST_P(TapOrderKeys, ShowEachPressAtOnceAndCountItAsBefore) {
    openLock();
    for (const char number : GetParam().answer) {
        press(keyPath(number));
        EXPECT_TRUE(isDipped(number)) << "key " << number << " a frame after its press";
        wait(0.25);
        EXPECT_EQ(lookOf(number), atRest[number]) << "key " << number;
    }
    wait(3);
    EXPECT_TRUE(isComplate(GetParam().solved));
}

// The faucet's handles take no taps while they turn.
class QuickTapOrderKeys : public TapOrderKeys {};

// A key pressed again while it is still down comes up where it was, and both presses count.
TEST_P(QuickTapOrderKeys, ComeBackUpWhenPressedAgainMidDip) {
    openLock();
    const char first = GetParam().answer.front();
    press(keyPath(first));
    wait(0.05);
    pressKeys(GetParam().answer);
    wait(0.3);
    EXPECT_EQ(lookOf(first), atRest[first]);
    wait(3);
    EXPECT_TRUE(isComplate(GetParam().solved));
}

INSTANTIATE_TEST_SUITE_P(All, TapOrderKeys, testing::Values(FLOATS, PANES, HANDLES), nameOf);
INSTANTIATE_TEST_SUITE_P(All, QuickTapOrderKeys, testing::Values(FLOATS, PANES), nameOf);

} // namespace
