#pragma once

#include "ObjectLayers/LockLayer.h"

// The ten eggs on the television cabinet's upper side door. RefrigeratorEggs shows the answer.
class TvLeftTopInput : public ColorLock<TvLeftTopInput> {
public:
    static constexpr auto LAYER_NAME = "TvLeftTopInput.csb";
    static constexpr auto CONDITION = ConditionType::TV_LEFT_TOP_SOLVED;

    // The top row, then the bottom row: 1 is brown, 0 is white.
    using Eggs = std::array<float, 10>;
    static constexpr Eggs DEFAULT_COLORS{};
    static constexpr Eggs CORRECT_COLORS{1, 0, 0, 1, 0, 1, 1, 0, 1, 0};
    static inline UntilNewGame currentColors{DEFAULT_COLORS};

    static constexpr Color TINT{210, 157, 108};

private:
    bool isArmed() const override { return isComplate(ConditionType::REFRIGERATOR_BOTTOM_OPEN); }
};
