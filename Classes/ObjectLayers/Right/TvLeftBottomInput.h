#pragma once

#include "ObjectLayers/LockLayer.h"

// The four dials on the television cabinet's lower side door: how many red, yellow, blue and green balloons
// are outside the windows.
class TvLeftBottomInput : public NumberLock<TvLeftBottomInput, 1, 5> {
public:
    static constexpr auto LAYER_NAME = "TvLeftBottomInput.csb";
    static constexpr auto CONDITION = ConditionType::TV_LEFT_BOTTOM_SOLVED;
    static constexpr std::array DEFAULT_PASSWORDS{1, 1, 1, 1};
    static constexpr std::array CORRECT_PASSWORDS{5, 2, 4, 1};
    static inline UntilNewGame currentPasswords{DEFAULT_PASSWORDS};
};
