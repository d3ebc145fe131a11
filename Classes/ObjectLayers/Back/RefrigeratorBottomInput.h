/*
 * Gives BarLock its five bars, with their start, answer and current entry, and logs levels at each
 * press.
 */
#pragma once

#include "Engine/Core/Log.h"
#include "ObjectLayers/Back/BarLock.h"

// The five icicles on the refrigerator's lower door. Hanger shows their lengths.
class RefrigeratorBottomInput : public BarLock<RefrigeratorBottomInput> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorBottomInput.csb";
    static constexpr auto CONDITION = ConditionType::REFRIGERATOR_BOTTOM_SOLVED;
    // The length sets how many bars BarLock sets up and draws, so the answer must be as long.
    static constexpr std::array<float, 5> DEFAULT_SIZE{0, 0, 0, 0, 0};
    // Level 2 shows cells 0 to 2 and hides cell 3; level 0 still shows cell 0.
    static constexpr std::array<float, 5> CORRECT_SIZE{0, 2, 3, 1, 0};
    static inline UntilNewGame currentSize{DEFAULT_SIZE};

private:
    void press(int index) override {
        BarLock::press(index);
        for (int logged = 0; logged < 4; ++logged)
            Engine::Log::debug("%f", currentSize[logged]);
        Engine::Log::debug("\n");
    }
    bool isArmed() const override { return isUse(ItemType::SPRING); }
};
