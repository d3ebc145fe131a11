/*
 * Checks, for two locks that count the order of the taps, that a pressed key looks the same as
 * before and that every press still counts. Each TapOrderCase brings its save, its way in and its
 * answer; the fixture opens the lock, and screenshots taken before and after each press are
 * compared pixel by pixel.
 */
#include "Engine/Backend/Screenshot.h"
#include "Tests/Support/GameTest.h"

#include <algorithm>

namespace {

using enum ConditionType;
using enum ItemType;

// The locks whose keys count the order of the taps.
struct TapOrderCase {
    std::string name;
    Save save;
    // A plain function pointer, so the lambdas given here cannot capture anything; they reach the
    // game through the Player passed in.
    void (*open)(Player&);
    std::string_view answer;
    ConditionType solved;
};

// In 311223 the keys 1 and 2 are each pressed twice running, so a repeat that went uncounted would
// leave the lock unsolved.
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

// The floats and the panes do not change under the finger; the faucet's handles turn instead, as its own
// tests show. Each press counts all the same.
class TapOrderKeys : public GameTest, public testing::WithParamInterface<TapOrderCase> {
protected:
    void openLock() {
        start(GetParam().save);
        GetParam().open(*this);
        ASSERT_EQ(topView(), GetParam().name);
        settle();
    }

    std::string keyPath(char number) const { return GetParam().name + "/front/" + number; }
    // The key's picture as drawn on the screen.
    std::vector<Engine::Color> pictureOf(char number) const {
        const Engine::Rect box = node(keyPath(number)).getWorldBox();
        const Engine::Image screen = Engine::takeScreenshot();
        std::vector<Engine::Color> pixels;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.top()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x)
                pixels.push_back(screen.pixels.at((screen.height - 1 - y) * screen.width + x));
        return pixels;
    }
};

std::string nameOf(const testing::TestParamInfo<TapOrderCase>& info) {
    return info.param.name;
}

TEST_P(TapOrderKeys, LookTheSameWhenPressedAndCountEveryPress) {
    openLock();
    for (const char number : GetParam().answer) {
        const auto before = pictureOf(number);
        // A box of one single colour would mean that no picture was there, and the comparisons
        // below would then prove nothing.
        ASSERT_NE(std::ranges::count(before, before.front()), std::ssize(before))
            << "key " << number << " is drawn";
        press(keyPath(number));
        // Looked at twice, one frame after the press and again a little later, to catch both an
        // instant change and a slower one.
        frame();
        EXPECT_EQ(pictureOf(number), before) << "key " << number << " a frame after its press";
        wait(0.1);
        EXPECT_EQ(pictureOf(number), before) << "key " << number;
    }
    // The solution is not registered at once after the last key, but within the wait that follows.
    EXPECT_FALSE(isComplate(GetParam().solved));
    wait(3);
    EXPECT_TRUE(isComplate(GetParam().solved));
}

INSTANTIATE_TEST_SUITE_P(All, TapOrderKeys, testing::Values(FLOATS, PANES), nameOf);

} // namespace
