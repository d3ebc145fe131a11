/*
 * Checks the chart of which flags rest on which others, as rules() and deeds() give it, against
 * the order of the hints, a list of reachable and unreachable states, and the tables in the docs.
 * A state is a set of facts, each an id with a kind: got, used or done. The helpers build such
 * sets, either bare or filled up by withDeeds with what the facts bring along, and whyUnreachable
 * answers with nothing or with a sentence that names the fault.
 */
#include "Manager/PuzzleChart.h"
#include "Common/Common.h"
#include "Engine/Storage/Files.h"
#include "Manager/Records.h"
#include "Tests/Support/Folders.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/RandomOrder.h"

using namespace PuzzleChart;
using namespace testing;
using enum ItemType;
using enum ConditionType;

namespace {

using Chart = GameTest;
using Progress = PuzzleChart::State;

} // namespace

// The flags that open a door or show a reveal are set on the way, by the moves of a hint that needs them;
// every flag that a hint names must have come before.
TEST_F(Chart, TheHintsTopToBottomAreAnOrderThatItAllows) {
    start();
    Progress hinted, state;
    // All hints are gathered before the walk begins, so that it can tell a need that a later hint
    // covers from one that no hint names.
    for (const Hint& hint : Hint::all())
        for (const Fact& fact : RandomOrder::factsOf(hint.getHintId()))
            hinted.insert(fact);
    for (const Hint& hint : Hint::all()) {
        SCOPED_TRACE("hint " + std::to_string(hint.getHintId()));
        const auto step = RandomOrder::factsOf(hint.getHintId());
        ASSERT_THAT(step, Not(IsEmpty()));
        for (const Fact& fact : step) {
            ASSERT_NE(ruleOf(fact), nullptr) << fact.name();
            // A need passes if no hint names it, if an earlier step has set it, or if this same
            // step sets it. Only one that is left to a later hint fails.
            for (const Fact& need : restsOn(fact, state))
                EXPECT_TRUE(!hinted.contains(need) || state.contains(need) || std::ranges::count(step, need))
                    << fact.name() << " rests on " << need.name() << ", of a later hint";
        }
        state.insert(step.begin(), step.end());
        // Deeds are filled in after the step's own facts, because a flag set by the same deed
        // would otherwise be missing when the state is judged.
        state = withDeeds(state);
        ASSERT_EQ(whyUnreachable(state), std::nullopt);
    }
    // Also fails if there are no hints at all, when the loops above would have nothing to test.
    EXPECT_TRUE(state.contains(got(BONUS_BEER_STAND)));
}

namespace {

// Adds nothing to the facts, so that a case can show a state with something missing.
Progress flags(std::initializer_list<Fact> facts) {
    return Progress(facts);
}

// A hunt in which these have been done, each with all that it rests on.
Progress huntWith(std::initializer_list<Fact> facts) {
    // The hunt's items rest on the cleared game, so that fact is put in first; withDeeds then adds
    // the rest.
    Progress state{done(GAME_CLEARED)};
    state.insert(facts.begin(), facts.end());
    return withDeeds(state);
}

// Works on its own copy, as does the next helper, so calls can be nested and the caller's state
// stays as it was.
Progress with(Progress state, const Fact& fact) {
    state.insert(fact);
    return state;
}

Progress without(Progress state, const Fact& fact) {
    state.erase(fact);
    return state;
}

} // namespace

TEST(ChartRules, EveryFlagHasOneRuleAndRestsOnlyOnFlagsThatPlaySets) {
    Progress seen;
    for (const Rule& rule : rules()) {
        // The second member of what insert returns is false when the fact is already in the set,
        // which means that an earlier rule had it.
        EXPECT_TRUE(seen.insert(rule.fact).second) << rule.fact.name() << " has two rules";
        // The needs are a list of groups: every group has to be met, and one fact out of a group
        // is enough to meet it.
        for (const auto& group : rule.needs)
            for (const Fact& need : group)
                EXPECT_NE(ruleOf(need), nullptr) << rule.fact.name() << " rests on " << need.name();
        // What a flag rests on includes the needs of its needs, so a circle that runs through
        // other flags shows here too.
        EXPECT_FALSE(restsOn(rule.fact).contains(rule.fact)) << rule.fact.name() << " rests on itself";
    }
    // A deed names a fact that is set as soon as all the others in its list are, as the knife is
    // used up once both of its jobs are done.
    for (const auto& [fact, whenAll] : deeds()) {
        EXPECT_NE(ruleOf(fact), nullptr) << fact.name();
        for (const Fact& other : whenAll)
            EXPECT_NE(ruleOf(other), nullptr) << other.name();
    }
    // A null pointer stands for a flag that play does not set.
    EXPECT_EQ(ruleOf(got(NO_IMAGE)), nullptr);
    EXPECT_EQ(ruleOf({2018, Fact::Kind::DONE}), nullptr);
}

TEST(ChartRules, AStateIsReachableWhenEveryFlagRestsOnSetFlagsAndEveryDeedIsWhole) {
    // An empty fault means reachable. Otherwise the whole sentence is compared, so these cases
    // also fix its wording and which flag it names. The cleared game given through flags lacks
    // everything under it and fails on 2006; filled up by withDeeds and robbed only of MAGNET_2,
    // it fails on 1027 instead.
    const struct {
        const char* name;
        Progress state;
        std::optional<std::string> fault;
    } CASES[]{
        {"a fresh game", {}, std::nullopt},
        {"the tutorial seen", flags({done(TUTORIAL_SHOWN)}), std::nullopt},
        {"the balloon door's key taken before the ice mould", withDeeds(flags({got(KEY_DOOR)})),
         std::nullopt},
        {"the banana taken before the mould", withDeeds(flags({got(BANANA)})), std::nullopt},
        {"the loaf cut first in the hunt, the knife kept and the dolphin left",
         huntWith({done(BONUS_BREAD_CUT), got(BONUS_WHALE), got(BONUS_GULL), got(BONUS_PENGUIN)}),
         std::nullopt},
        {"the dolphin freed first", huntWith({got(BONUS_DOLPHIN)}), std::nullopt},
        {"both uses of the knife", huntWith({got(BONUS_DOLPHIN), done(BONUS_BREAD_CUT)}), std::nullopt},
        {"the gull before the dolphin", huntWith({got(BONUS_GULL)}), std::nullopt},
        {"the bear fed with toast", huntWith({used(BREAD_3), got(BONUS_BEER_FISHING)}), std::nullopt},
        {"the mammoth's ice broken first, the pick kept", withDeeds(flags({done(MAMMOTH_ICE_BROKEN)})),
         std::nullopt},
        {"the loaf cut and the slice not yet handed over", withDeeds(flags({done(BREAD_CUT)})), std::nullopt},
        {"a flag that nothing sets", flags({got(NO_IMAGE)}), "1013 got is set, but play never sets it"},
        {"a flipped \"game cleared\"", flags({done(GAME_CLEARED)}),
         "2002 done is set but 2006 done, which it rests on, is not"},
        {"the hunt's items without the clear", flags({got(BAT)}),
         "1025 got is set but 2002 done, which it rests on, is not"},
        {"the clear without the hunt's items", without(withDeeds(flags({done(GAME_CLEARED)})), got(MAGNET_2)),
         "2002 done is set but not 1027 got, which the same deed sets"},
        {"the hunt's slice without the escape's", without(huntWith({done(BONUS_BREAD_CUT)}), done(BREAD_CUT)),
         "1002 used is set but 2040 done, which it rests on, is not"},
        {"the knife gone after one use", with(huntWith({done(BONUS_BREAD_CUT)}), used(KNIFE_2)),
         "1029 used is set but 2101 done, which it rests on, is not"},
        {"the knife kept after both",
         without(huntWith({got(BONUS_DOLPHIN), done(BONUS_BREAD_CUT)}), used(KNIFE_2)),
         "2101 done and 2102 done are set but 1029 used, which the same deed sets, is not"},
        {"a bear fed with no bread",
         without(without(huntWith({got(BONUS_BEER_FISHING)}), used(BREAD_2)), got(BREAD_2)),
         "1103 got is set but 1030 used or 1031 used, which it rests on, is not"},
        {"a slice without its loaf cut", without(withDeeds(flags({got(BREAD)})), done(BREAD_CUT)),
         "1002 used is set but 2040 done, which it rests on, is not"},
    };
    for (const auto& [name, state, fault] : CASES)
        EXPECT_EQ(whyUnreachable(state), fault) << name;
}

TEST(ChartRules, WhatAFlagRestsOnFollowsTheWayThatTheStateTook) {
    // The knife is used up by two jobs, so its needs take in both, along with whatever each of
    // them rests on.
    const Progress knife = restsOn(used(KNIFE_2));
    for (const Fact& fact : {done(DOLPHIN_KNIFE_USED), done(BONUS_BREAD_CUT), got(KNIFE_2),
                             done(GAME_CLEARED), done(BREAD_CUT), done(RED_DRAWER_TOP_SOLVED)})
        EXPECT_TRUE(knife.contains(fact)) << fact.name();
    EXPECT_FALSE(knife.contains(got(BREAD_2))) << "the slice is handed over with the cut, not before it";

    // Where a rule leaves a choice, the state decides it. With no state the bear's bait is
    // BREAD_2; once BREAD_3 is used the way leads through the toasting, which itself uses up
    // BREAD_2.
    EXPECT_TRUE(restsOn(got(BONUS_BEER_FISHING)).contains(got(BREAD_2)));
    EXPECT_FALSE(restsOn(got(BONUS_BEER_FISHING)).contains(got(BREAD_3)));
    const Progress toasted = restsOn(got(BONUS_BEER_FISHING), flags({used(BREAD_3)}));
    EXPECT_TRUE(toasted.contains(done(BONUS_BREAD_TOASTED)));
    EXPECT_TRUE(toasted.contains(used(BREAD_2)));
}

// The tables of docs/puzzles.md, a row for each rule: "| 1020 got | suitcase key got | 2049 done |".
TEST(ChartRules, TheDocsDrawIt) {
    // Reads a flag written as "1020 got". Any kind other than got or used is taken for done.
    const auto fact = [](std::istringstream& words) {
        int id = 0;
        std::string kind;
        words >> id >> kind;
        return Fact{id, kind == "got"    ? Fact::Kind::GOT
                        : kind == "used" ? Fact::Kind::USED
                                         : Fact::Kind::DONE};
    };
    std::vector<Rule> drawn;
    std::istringstream doc(Engine::Files::read(sourceFolder() + "docs/puzzles.md").value());
    for (std::string line; std::getline(doc, line);) {
        // The rows of rules are told from headings and prose by the digit after the first bar. The
        // cast is needed because isdigit is undefined for a negative char.
        if (!line.starts_with("| ") || !std::isdigit(static_cast<unsigned char>(line[2])))
            continue;
        // The line starts with a bar, so cell 0 is empty. In the example above, cell 1 is the
        // flag, cell 2 its description, which is not compared, and cell 3 what it rests on.
        const auto cells = Brisel::Common::splitString(line, "|");
        std::istringstream first(cells.at(1));
        // This reference holds for one pass only, as the next emplace_back may move the rules.
        Rule& rule = drawn.emplace_back(Rule{fact(first), {}});
        for (const auto& group : Brisel::Common::splitString(cells.at(3), ",")) {
            // A flag that rests on nothing has a blank cell, which must not add an empty group.
            if (group.find_first_not_of(' ') == std::string::npos)
                continue;
            auto& choices = rule.needs.emplace_back();
            // Commas part the groups and "or" parts the choices within one: "1030 used or 1031
            // used, 2002 done" would give two groups, the first with two facts.
            for (const auto& choice : Brisel::Common::splitString(group, " or ")) {
                std::istringstream words(choice);
                choices.push_back(fact(words));
            }
        }
    }
    std::vector<Rule> charted;
    // The docs have no rows for the used flags of the animals, so these are taken out before rows
    // are paired by position.
    for (const Rule& rule : rules())
        if (!(IdRange::isAnimal(rule.fact.id) && rule.fact.kind == Fact::Kind::USED))
            charted.push_back(rule);
    // Has to hold before the loop, which reads both lists by the same index.
    ASSERT_EQ(drawn.size(), charted.size());
    for (size_t index = 0; index < drawn.size(); ++index) {
        EXPECT_EQ(drawn[index].fact, charted[index].fact) << "row " << index;
        EXPECT_EQ(drawn[index].needs, charted[index].needs) << charted[index].fact.name();
    }
}
