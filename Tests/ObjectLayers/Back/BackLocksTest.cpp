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
    std::vector<ConditionType> before = {};
};

const LockCase FREEZER{
    "RefrigeratorTopInput", {"center", "obj", "top", "input"}, "11134", REFRIGERATOR_TOP_SOLVED};
const LockCase ICICLES{"RefrigeratorBottomInput",
                       {"center", "obj", "bottom", "input"},
                       "223334",
                       REFRIGERATOR_BOTTOM_SOLVED,
                       {.used = {SPRING}}};
const LockCase FLOATS{"RefrigeratorMiniInput",
                      {"center", "obj", "bottom", "open", "open/input"},
                      "2311223",
                      REFRIGERATOR_MINI_SOLVED,
                      {.complete = {WHALE_AWAKE}},
                      {REFRIGERATOR_BOTTOM_SOLVED, REFRIGERATOR_BOTTOM_OPEN}};
const LockCase GAUGES{"FireplaceInput", {"center", "fire", "input"}, "11122233334", FIREPLACE_SOLVED};
const LockCase PANES{"WindowInput", {"left", "obj"}, "43124", WINDOW_SOLVED, {.used = {LEVER}}};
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
        ASSERT_EQ(topView(), lock.name);
    }
};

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
    EXPECT_FALSE(isComplate(lock.solved));

    pressKeys(lock.keys.substr(lock.keys.size() - 1));
    awaitOpening();
    EXPECT_TRUE(isComplate(lock.solved));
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

INSTANTIATE_TEST_SUITE_P(All, BackLock,
                         testing::Values(FREEZER, ICICLES, FLOATS, GAUGES, PANES, DIALS, WEDGES), nameOf);
INSTANTIATE_TEST_SUITE_P(All, BackLockGate, testing::Values(ICICLES, FLOATS, PANES, DIALS, WEDGES), nameOf);

} // namespace
