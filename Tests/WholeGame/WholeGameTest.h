#pragma once

#include "Manager/Records.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Walkthrough.h"

// Every flag of the running game's progress, as '0' or '1'.
inline std::string progress() {
    std::string flags;
    for (int id = IdRange::FIRST_ITEM; id <= static_cast<int>(ItemType::BONUS_MAGURO); ++id)
        flags += {char('0' + isGet(ItemType{id})), char('0' + isUse(ItemType{id}))};
    for (int id = IdRange::FIRST_CONDITION; id <= static_cast<int>(ConditionType::BONUS_BREAD_TOASTED); ++id)
        flags += '0' + isComplate(ConditionType{id});
    for (const Hint& hint : Hint::all())
        flags += '0' + hint.isOpen();
    return flags;
}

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
