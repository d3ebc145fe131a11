#pragma once

#include "ObjectLayers/LockLayer.h"

// The three fishing floats on the drawer inside the refrigerator. FishingRod shows their order.
class RefrigeratorMiniInput : public TapOrderLock<RefrigeratorMiniInput> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorMiniInput.csb";
    static constexpr auto CONDITION = ConditionType::REFRIGERATOR_MINI_SOLVED;
    static constexpr std::array CORRECT_ARRAY{3, 1, 1, 2, 2, 3};

private:
    bool isArmed() const override { return isComplate(ConditionType::WHALE_AWAKE); }
};
