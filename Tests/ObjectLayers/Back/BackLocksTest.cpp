/*
 * Runs every lock reached from the back wall through the same checks, with one table row for each
 * lock. A row gives the taps that lead to the lock, the keys that solve it and the save that arms
 * it. BackLock checks that the last key is what solves it, BackLockGate that the right keys do
 * nothing while it is unarmed, and BackLockFace that views on the way repeat the digits entered.
 */
#include "Engine/UI/Text.h"
#include "Tests/ObjectLayers/Back/BackWallTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

struct LockCase {
    const char* name;
    std::vector<std::string_view> way; // from the back wall
    std::string_view keys;
    ConditionType solved;
    Save gate = {}; // what arms the lock
    // Progress needed merely to reach the lock. It is kept apart from gate because the refusal
    // test leaves the gate out but must still get there: FLOATS lies behind the lower door, which
    // has to be solved and open.
    std::vector<ConditionType> before = {};
};

const LockCase FREEZER{
    "RefrigeratorTopInput", {"center", "obj", "top", "input"}, "11134", REFRIGERATOR_TOP_SOLVED};
const LockCase ICICLES{"RefrigeratorBottomInput",
                       {"center", "obj", "bottom", "input"},
                       "223334",
                       REFRIGERATOR_BOTTOM_SOLVED,
                       {.used = {SPRING}}};
// The leading 2 is a false start; 311223 alone is enough to open this lock.
const LockCase FLOATS{"RefrigeratorMiniInput",
                      {"center", "obj", "bottom", "open", "open/input"},
                      "2311223",
                      REFRIGERATOR_MINI_SOLVED,
                      {.complete = {WHALE_AWAKE}},
                      {REFRIGERATOR_BOTTOM_SOLVED, REFRIGERATOR_BOTTOM_OPEN}};
// Each key turns its own wheel one step. The third is pressed four times and comes round to 0,
// which gives 3301.
const LockCase GAUGES{"FireplaceInput", {"center", "fire", "input"}, "11122233334", FIREPLACE_SOLVED};
const LockCase PANES{"WindowInput", {"left", "obj"}, "43124", WINDOW_SOLVED, {.used = {LEVER}}};
// Pressed 9, 11, 6, 2, 7 and 3 times, the dials read 916273: the second goes once round its ten
// digits and stops at 1.
const LockCase DIALS{"BinocularsInput",
                     {"left", "binoculars"},
                     "111111111"
                     "22222222222"
                     "333333"
                     "44"
                     "5555555"
                     "666",
                     BINOCULARS_SOLVED,
                     {.used = {KEY_DOOR}}};
// The second 1 turns the first wedge back upright, leaving 2, 4 and 5 turned over.
const LockCase WEDGES{
    "BlackInput", {"right", "input", "input"}, "11245", BLACK_SOLVED, {.complete = {MAGURO_SERVED}}};

class BackLock : public BackWallTest, public testing::WithParamInterface<LockCase> {
protected:
    void openLock(Save save) {
        const LockCase& lock = GetParam();
        save.complete.insert(save.complete.end(), lock.before.begin(), lock.before.end());
        start(save);
        turnTo(BACK);
        for (const auto hotspot : lock.way)
            tap(here(hotspot));
        // Without this, a wrong way would let the refusal test pass without ever touching the
        // lock.
        ASSERT_EQ(topView(), lock.name);
    }
};

// A fixture of its own so that it can be given a shorter list: FREEZER and GAUGES have no gate and
// would open to an empty save.
class BackLockGate : public BackLock {};

std::string nameOf(const testing::TestParamInfo<LockCase>& info) {
    return info.param.name;
}

// Some of the key sequences go once round a wheel, or begin with a false start.
TEST_P(BackLock, OpensToItsAnswerAndNotBefore) {
    const LockCase& lock = GetParam();
    openLock(lock.gate);
    pressKeys(lock.keys.substr(0, lock.keys.size() - 1));
    wait(1);
    // The pause before this gives a lock that accepts too early the time to show it.
    EXPECT_FALSE(isComplate(lock.solved));

    pressKeys(lock.keys.substr(lock.keys.size() - 1));
    awaitOpening();
    EXPECT_TRUE(isComplate(lock.solved));
    // A solved lock closes its own view; a refused one stays until the player goes back.
    EXPECT_NE(topView(), lock.name);
}

TEST_P(BackLockGate, RefusesAnEarlyAnswer) {
    openLock({});
    pressKeys(GetParam().keys);
    awaitOpening();
    EXPECT_FALSE(isComplate(GetParam().solved));
    back();
    EXPECT_NE(topView(), GetParam().name);
}

// A number lock that is drawn in the views on the way to it, as a group of texts.
struct FaceCase {
    LockCase lock;
    std::string face;
    std::string midway, answer; // after one press of the first key, and solved
};

class BackLockFace : public BackWallTest, public testing::WithParamInterface<FaceCase> {
protected:
    void walkToLock() {
        turnTo(BACK);
        for (const auto hotspot : GetParam().lock.way)
            tap(here(hotspot));
    }

    // Back to the room, with the face as it should be in every view on the way.
    void expectFaceOnTheWayOut(std::string_view digits) {
        // The lock's own view is passed over, since it is still on top after a partial entry but
        // has closed itself after a solved one. The room is checked too before the loop ends.
        for (;;) {
            if (topView() != GetParam().lock.name) {
                SCOPED_TRACE(topView());
                std::string shown;
                for (int digit = 1; digit <= std::ssize(digits); ++digit)
                    shown +=
                        node<Engine::Text>(here(GetParam().face + "/" + std::to_string(digit))).getText();
                EXPECT_EQ(shown, digits);
            }
            if (topView() == "HomeLayer")
                return;
            back();
        }
    }
};

TEST_P(BackLockFace, ShowsInTheViewsOnTheWayAsItWasLeft) {
    const FaceCase& lock = GetParam();
    start(lock.lock.gate);
    walkToLock();
    pressKeys("1");
    expectFaceOnTheWayOut(lock.midway);
    walkToLock();
    // The first key is still entered from the earlier visit, so only the rest is pressed. This
    // needs a sequence that starts with 1, as both cases do.
    pressKeys(lock.lock.keys.substr(1));
    awaitOpening();
    ASSERT_TRUE(isComplate(lock.lock.solved));
    expectFaceOnTheWayOut(lock.answer);
}

INSTANTIATE_TEST_SUITE_P(All, BackLockFace,
                         testing::Values(FaceCase{GAUGES, "digits", "1000", "3301"},
                                         FaceCase{DIALS, "code", "100000", "916273"}),
                         [](const auto& info) { return std::string(info.param.lock.name); });

INSTANTIATE_TEST_SUITE_P(All, BackLock,
                         testing::Values(FREEZER, ICICLES, FLOATS, GAUGES, PANES, DIALS, WEDGES), nameOf);
INSTANTIATE_TEST_SUITE_P(All, BackLockGate, testing::Values(ICICLES, FLOATS, PANES, DIALS, WEDGES), nameOf);

} // namespace
