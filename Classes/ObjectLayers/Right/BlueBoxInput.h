/*
 * Holds the rows of letters, the start and the answer of a four-dial lock, where a press moves one
 * dial on by a letter.
 */
#pragma once

#include "ObjectLayers/LockLayer.h"

// The blue box's four letter dials. HelpBeer holds up the answer.
class BlueBoxInput : public LockView<BlueBoxInput> {
public:
    using Word = std::array<std::string_view, 4>;
    using Dial = std::array<std::string_view, 5>;

    static constexpr auto LAYER_NAME = "BlueBoxInput.csb";
    static constexpr auto CONDITION = ConditionType::BLUE_BOX_SOLVED;
    // One row for each dial, in the order of the keys. The H of the answer is the first dial's
    // fifth letter, so HELP cannot be set before the clue is in sight.
    static constexpr std::array PATTERN{
        Dial{"B", "S", "I", "D", "H"},
        Dial{"E", "N", "B", "O", "X"},
        Dial{"A", "O", "A", "L", "W"},
        Dial{"R", "W", "P", "G", "L"},
    };
    static constexpr int BUTTOM_NUM = PATTERN.size();
    // Each letter must stand in its own dial's row, where setupButton() looks it up. The A is at 0
    // and 2 of the third row, so that dial starts at 2.
    static constexpr Word DEFAULT_PASSWORDS{"B", "E", "A", "R"};
    static constexpr Word CORRECT_PASSWORDS{"H", "E", "L", "P"};
    // Static, so the letters outlast the view and RightWall can draw them on the box.
    static inline UntilNewGame currentPassword{DEFAULT_PASSWORDS};

private:
    void setupObjects() override { setupButtons(BUTTOM_NUM); }
    void setupButton(Widget* dial) override;
    void press(int index) override { setNextString(key(index), index); }
    void setNextString(Widget* dial, int index);
    void drawButton(Widget* dial, int index) override;
    bool isCorrect() const override { return currentPassword == CORRECT_PASSWORDS; }
};
