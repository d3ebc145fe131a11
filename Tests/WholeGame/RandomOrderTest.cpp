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
    const char* asked = std::getenv("LATCHROOM_RANDOM_ORDERS");
    return asked ? std::stoi(asked) : 2 * SHARES;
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

// A save always has the tutorial seen.
Progress withTutorial(Progress state) {
    state.insert(PuzzleChart::done(ConditionType::TUTORIAL_SHOWN));
    return state;
}

class RandomOrders : public WholeGameTest {
protected:
    void emptyDataFolder() const {
        for (const auto& file : std::filesystem::directory_iterator(dataDir()))
            std::filesystem::remove_all(file);
    }
};
using EveryStep = RandomOrders;

} // namespace

TEST_P(RandomOrders, ThatTheChartAllowsArePlayedThroughBothStagesAndEverySaveIsOneThatItAllows) {
    for (int order = GetParam(); order < orderCount(); order += SHARES) {
        const auto seed = static_cast<uint32_t>(order + 1);
        SCOPED_TRACE("seed " + std::to_string(seed));
        emptyDataFolder();
        inOwnProcess([&] {
            launch("en", seed);
            std::vector<int> taken;
            std::string fault;
            int saves = 0;
            // What a save writes is the progress at its first file.
            Progress saved;
            Engine::Files::setStepHook([&](std::string_view step, const std::string&) {
                if (step != "create" || RandomOrder::progress() == saved)
                    return true;
                saved = RandomOrder::progress();
                ++saves;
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
            std::cout << "seed " << seed << ": " << names(taken) << "\n";
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomOrders, testing::Range(0, SHARES));

TEST_P(EveryStep, CanBeTakenWithOnlyWhatTheChartSaysItRestsOn) {
    // The game's managers keep the tables that they have read for the process, so the hints are read in a
    // process of their own: a line for each, of its id and its flags.
    inOwnProcess([&] {
        launch();
        std::string lines;
        for (const Hint& hint : Hint::all()) {
            lines += std::to_string(hint.getHintId());
            for (const Fact& fact : RandomOrder::factsOf(hint.getHintId()))
                lines += " " + std::to_string(fact.id) + " " + std::to_string(static_cast<int>(fact.kind));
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
    ASSERT_GT(hints.size(), 100U);

    for (size_t index = GetParam(); index < hints.size(); index += SHARES) {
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
            walkthrough.follow(hint, [&] {
                const Progress now = RandomOrder::progress();
                return std::ranges::any_of(step, [&](const Fact& fact) { return now.contains(fact); });
            });
            EXPECT_EQ(PuzzleChart::whyUnreachable(RandomOrder::progress()), std::nullopt);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryStep, testing::Range(0, SHARES));
