#pragma once

#include "Tools/Playtest/Player.h"

// Plays the game by doing whatever its current hint says, so it can take over from any save or any screen.
// It throws a Playtest::Error if a hint cannot be followed, or if following it does not retire it.
class Walkthrough {
public:
    explicit Walkthrough(Player& player) : player_(player) {}

    // Follows one hint. False, with nothing done, once the way has led through the hunt's ending.
    bool step();
    void playToTheEnd();
    // Makes the moves of any hint, current or not, from wherever the game is.
    void followOutOfTurn(int hint);
    // Makes the moves of the hint from the hub and waits until `done` holds or the room is left.
    void follow(int hint, const std::function<bool()>& done);
    // Gets past the title, the endings, the tutorial and whatever is open, until the bare hub shows.
    void returnToHub();
    // Asked where a step can be taken a longer way (the bread toasted for the bear, the kettle boiled as the
    // fire is lit); by default it never is.
    void takeDetours(std::function<bool()> whether) { detour_ = std::move(whether); }
    // Whether the way has led through the hunt's ending.
    bool sawTheEnd() const { return sawHuntEnding_; }

private:
    // One touch towards that. False if there is nothing to get past.
    bool clearTheWay();

    Player& player_;
    bool sawHuntEnding_ = false;
    std::function<bool()> detour_ = [] { return false; };
};
