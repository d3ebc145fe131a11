#include "Manager/PuzzleChart.h"
#include "Manager/Records.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/RandomOrder.h"

using namespace PuzzleChart;
using namespace testing;
using enum ItemType;
using enum ConditionType;

namespace {

using Chart = GameTest;

} // namespace

// The flags that open a door or show a reveal are set on the way, by the moves of a hint that needs them;
// every flag that a hint names must have come before.
TEST_F(Chart, TheHintsTopToBottomAreAnOrderThatItAllows) {
    start();
    PuzzleChart::State hinted, state;
    for (const Hint& hint : Hint::all())
        for (const Fact& fact : RandomOrder::factsOf(hint.getHintId()))
            hinted.insert(fact);
    for (const Hint& hint : Hint::all()) {
        SCOPED_TRACE("hint " + std::to_string(hint.getHintId()));
        const auto step = RandomOrder::factsOf(hint.getHintId());
        ASSERT_THAT(step, Not(IsEmpty()));
        for (const Fact& fact : step) {
            ASSERT_NE(ruleOf(fact), nullptr) << fact.name();
            for (const Fact& need : restsOn(fact, state))
                EXPECT_TRUE(!hinted.contains(need) || state.contains(need) || std::ranges::count(step, need))
                    << fact.name() << " rests on " << need.name() << ", of a later hint";
        }
        state.insert(step.begin(), step.end());
        state = withDeeds(state);
        ASSERT_EQ(whyUnreachable(state), std::nullopt);
    }
    EXPECT_TRUE(state.contains(got(BONUS_BEER_STAND)));
}
