#include "Tools/Playtest/RandomOrder.h"
#include "Engine/Storage/Files.h"
#include "Manager/Records.h"
#include "Tests/WholeGame/WholeGameTest.h"

#include <filesystem>
#include <sstream>

using PuzzleChart::Fact;
using Progress = PuzzleChart::State;

namespace {

constexpr int SHARES = 8;

// Over all the shares. For more: LATCHROOM_RANDOM_ORDERS=64 ./test.sh -R RandomOrders
int orderCount() {
    return countFrom("LATCHROOM_RANDOM_ORDERS", 2 * SHARES);
}

std::string names(const std::vector<int>& hints) {
    std::string text;
    for (const int hint : hints)
        text += (text.empty() ? "" : " ") + std::to_string(hint);
    return text;
}

// The tables of a state, for GameTest::writeSave.
Save saveOf(const Progress& state) {
    Save save;
    for (const Fact& fact : state) {
        if (fact.kind == Fact::Kind::DONE)
            save.complete.push_back(ConditionType{fact.id});
        else if (fact.kind == Fact::Kind::USED)
            save.used.push_back(ItemType{fact.id});
        else if (!state.contains({fact.id, Fact::Kind::USED}))
            save.held.push_back(ItemType{fact.id});
    }
    return save;
}

// Whatever one of a hint's flags rests on, and what the deeds of that leave set with it, where that does
// not already take the step.
Progress before(const std::vector<Fact>& step) {
    for (const Fact& fact : step) {
        const Progress needed = PuzzleChart::withDeeds(PuzzleChart::restsOn(fact));
        if (std::ranges::none_of(step, [&](const Fact& other) { return needed.contains(other); }))
            return needed;
    }
    ADD_FAILURE() << "every flag of the step rests on another";
    return {};
}

bool anyHolds(const std::vector<Fact>& facts, const Progress& state) {
    return std::ranges::any_of(facts, [&](const Fact& fact) { return state.contains(fact); });
}

bool isUnwatched(const Fact& fact) {
    using enum ConditionType;
    return std::ranges::count(std::array{MAGURO_SERVED, FISH_CAUGHT, BONUS_MAGURO_SERVED},
                              ConditionType{fact.id}) > 0 &&
           fact.kind == Fact::Kind::DONE;
}

// The flags of the state that a hint names and that no other such flag of the state rests on.
Progress nearestNamed(const Progress& state, const Progress& hinted) {
    Progress nearest;
    for (const Fact& fact : state)
        if (hinted.contains(fact) && std::ranges::none_of(state, [&](const Fact& other) {
                return other != fact && hinted.contains(other) &&
                       PuzzleChart::restsOn(other, state).contains(fact);
            }))
            nearest.insert(fact);
    return nearest;
}

// The state without the flag, and without whatever then lacks what it rests on or the rest of its deed.
Progress withoutWhatRestsOn(Progress state, const Fact& missing) {
    state.erase(missing);
    for (bool shrank = true; shrank;) {
        const size_t before = state.size();
        std::erase_if(state, [&](const Fact& fact) {
            return !std::ranges::includes(state, PuzzleChart::restsOn(fact, state));
        });
        for (const auto& [fact, whenAll] : PuzzleChart::deeds())
            if (state.contains(fact) !=
                std::ranges::all_of(whenAll, [&](const Fact& other) { return state.contains(other); })) {
                state.erase(fact);
                for (const Fact& other : whenAll)
                    state.erase(other);
            }
        shrank = state.size() < before;
    }
    return state;
}

// A save always has the tutorial seen.
Progress withTutorial(Progress state) {
    state.insert(PuzzleChart::done(ConditionType::TUTORIAL_SHOWN));
    return state;
}

class RandomOrders : public WholeGameTest {
protected:
    // The hints' steps, each with the flags that retire it. The game's managers keep the tables that they
    // have read for the process, so they are read in a process of their own.
    std::vector<std::pair<int, std::vector<Fact>>> steps() {
        inOwnProcess([&] {
            launch();
            std::string lines;
            for (const Hint& hint : Hint::all()) {
                lines += std::to_string(hint.getHintId());
                for (const Fact& fact : RandomOrder::factsOf(hint.getHintId()))
                    lines +=
                        " " + std::to_string(fact.id) + " " + std::to_string(static_cast<int>(fact.kind));
                lines += "\n";
            }
            writeFile("hints", lines);
        });
        std::vector<std::pair<int, std::vector<Fact>>> hints;
        std::istringstream lines(readFile("hints"));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            auto& [hint, step] = hints.emplace_back();
            words >> hint;
            for (int id = 0, kind = 0; words >> id >> kind;)
                step.push_back({id, Fact::Kind{kind}});
        }
        EXPECT_GT(hints.size(), 100U);
        return hints;
    }

    void emptyDataFolder() const {
        for (const auto& file : std::filesystem::directory_iterator(dataDir()))
            std::filesystem::remove_all(file);
    }
};
using EveryStep = RandomOrders;
using NoStep = RandomOrders;

} // namespace

TEST_P(RandomOrders, ThatTheChartAllowsArePlayedThroughBothStagesAndEverySaveIsOneThatItAllows) {
    for (int order = GetParam(); order < orderCount() && !HasFailure(); order += SHARES) {
        const auto seed = static_cast<uint32_t>(order + 1);
        SCOPED_TRACE("seed " + std::to_string(seed));
        emptyDataFolder();
        inOwnProcess([&] {
            launch("en", seed);
            std::vector<int> taken;
            std::string fault;
            int saves = 0;
            std::string ways;
            // What a save writes is the progress at its first file.
            Progress saved;
            Engine::Files::setStepHook([&](std::string_view step, const std::string&) {
                if (step != "create" || RandomOrder::progress() == saved)
                    return true;
                const Progress last = std::exchange(saved, RandomOrder::progress());
                ++saves;
                using PuzzleChart::done, PuzzleChart::got, PuzzleChart::used;
                if (saved.contains(got(ItemType::BREAD_3)) && !last.contains(got(ItemType::BREAD_3)))
                    ways += " toasted the hunt's bread";
                if (saved.contains(used(ItemType::MATCH)) && !last.contains(used(ItemType::MATCH)) &&
                    saved.contains(done(ConditionType::KETTLE_BOILED)))
                    ways += " boiled the kettle as the fire was lit";
                if (const auto why = PuzzleChart::whyUnreachable(saved); why && fault.empty())
                    fault = *why + ", after " + names(taken);
                return true;
            });
            RandomOrder random(*this, seed);
            bool cleared = false;
            while (random.step()) {
                taken.push_back(random.last());
                cleared = cleared || isComplate(ConditionType::GAME_CLEARED);
            }
            EXPECT_EQ(fault, "");
            EXPECT_TRUE(cleared);
            EXPECT_GT(saves, 100);
            std::cout << "seed " << seed << ": " << names(taken) << ";" << ways << "\n";
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomOrders, testing::Range(0, SHARES));

TEST_P(EveryStep, CanBeTakenWithOnlyWhatTheChartSaysItRestsOn) {
    const auto hints = steps();
    // A child process takes its parent's failures along, so the first failure ends the test.
    for (size_t index = GetParam(); index < hints.size() && !HasFailure(); index += SHARES) {
        const auto& [hint, step] = hints[index];
        SCOPED_TRACE("hint " + std::to_string(hint));
        const Progress needed = before(step);
        ASSERT_EQ(PuzzleChart::whyUnreachable(needed), std::nullopt);
        emptyDataFolder();
        inOwnProcess([&] {
            start(saveOf(needed));
            ASSERT_EQ(RandomOrder::progress(), withTutorial(needed));
            Walkthrough walkthrough(*this);
            walkthrough.returnToHub();
            walkthrough.follow(hint, [&] { return anyHolds(step, RandomOrder::progress()); });
            EXPECT_EQ(PuzzleChart::whyUnreachable(RandomOrder::progress()), std::nullopt);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryStep, testing::Range(0, SHARES));

// The chart asks no more than play needs: without any one of the nearest flags that it names before a step,
// and without what rests on that, the step's moves do not take it. A step that comes about as the player
// looks away is left out, since any moves turn the room.
TEST_P(NoStep, IsTakenWithoutAnyOfTheFlagsThatTheChartSaysItRestsOn) {
    const auto hints = steps();
    Progress hinted;
    for (const auto& [hint, step] : hints)
        hinted.insert(step.begin(), step.end());
    int cases = 0;
    for (const auto& [hint, step] : hints) {
        const Progress needed = before(step);
        for (const Fact& missing : nearestNamed(needed, hinted)) {
            if (HasFailure() || isUnwatched(missing) || cases++ % SHARES != GetParam())
                continue;
            SCOPED_TRACE("hint " + std::to_string(hint) + " without " + missing.name());
            const Progress save = withoutWhatRestsOn(needed, missing);
            ASSERT_EQ(PuzzleChart::whyUnreachable(save), std::nullopt);
            emptyDataFolder();
            inOwnProcess([&] {
                start(saveOf(save));
                Walkthrough walkthrough(*this);
                walkthrough.returnToHub();
                try {
                    walkthrough.follow(hint, [&] { return anyHolds(step, RandomOrder::progress()); });
                } catch (const Playtest::Error&) {
                }
                wait(5);
                EXPECT_FALSE(anyHolds(step, RandomOrder::progress()));
            });
        }
    }
    EXPECT_GT(cases, 100);
    std::cout << "Of " << cases << " steps, each without one flag, this share tried every " << SHARES
              << "th\n";
}

INSTANTIATE_TEST_SUITE_P(, NoStep, testing::Range(0, SHARES));
