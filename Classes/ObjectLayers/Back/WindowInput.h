#pragma once

#include "ObjectLayers/LockLayer.h"

// The little window of four panes that opens the big one. Recorder shows their order.
class WindowInput : public TapOrderLock<WindowInput> {
public:
    static constexpr auto LAYER_NAME = "WindowInput.csb";
    static constexpr bool FADES_IN = false;
    static constexpr auto CONDITION = ConditionType::WINDOW_SOLVED;
    static constexpr std::array CORRECT_ARRAY{3, 1, 2, 4};

private:
    bool isArmed() const override { return isUse(ItemType::LEVER); }
};
