#pragma once

#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Walkthrough.h"

// The long tests are cut into shares, numbered from 0, which CTest runs side by side.
class WholeGameTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int STEPS_IN_A_GAME = 84;

    // Leaves on disk the save of a game that has been played this far.
    void saveAfter(int steps) {
        inOwnProcess([&] {
            launch();
            for (Walkthrough walkthrough(*this); steps > 0 && walkthrough.step();)
                --steps;
        });
    }
};
