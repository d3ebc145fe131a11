#pragma once

#include "ObjectLayers/Back/BarLock.h"

// The four stacks of ice cubes on the freezer door. Ice shows their heights.
class RefrigeratorTopInput : public BarLock<RefrigeratorTopInput> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorTopInput.csb";
    static constexpr auto CONDITION = ConditionType::REFRIGERATOR_TOP_SOLVED;
    static constexpr std::array<float, 4> DEFAULT_SIZE{0, 0, 0, 0};
    static constexpr std::array<float, 4> CORRECT_SIZE{3, 0, 1, 1};
    static inline UntilNewGame currentSize{DEFAULT_SIZE};
};
