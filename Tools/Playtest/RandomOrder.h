#pragma once

#include "Manager/PuzzleChart.h"
#include "Tools/Playtest/Walkthrough.h"

#include <random>

// Plays the steps of the hints in an order of its own, as people do: each time one chosen at random among
// those that the puzzles' chart allows now. It throws a Playtest::Error if a step cannot be followed, or if
// following it does not retire its hint.
class RandomOrder {
public:
    // It takes the longer way, where a step has one, every other time or so.
    RandomOrder(Player& player, uint32_t seed) : player_(player), walkthrough_(player), random_(seed) {
        walkthrough_.takeDetours([this] { return std::bernoulli_distribution()(random_); });
    }

    // Takes one more step. False, with nothing done, once the way has led through the hunt's ending.
    bool step();
    void playToTheEnd();
    // The hints whose steps can be taken now: none of their flags is set, the chart allows one of them, and
    // the item bar has room for what they pick up.
    std::vector<int> choices() const;
    // The hint of the last step taken; 0 before the first.
    int last() const { return last_; }

    // The flags that retire a hint, leaving out the hints that it waits for.
    static std::vector<PuzzleChart::Fact> factsOf(int hint);
    // The running game's progress, as the chart reads it.
    static PuzzleChart::State progress();

private:
    Player& player_;
    Walkthrough walkthrough_;
    std::mt19937 random_;
    int last_ = 0;
};
