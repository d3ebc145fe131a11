#pragma once

#include "ObjectLayers/LockLayer.h"

// The cabinet's lock: the seven bands of the golf flag's pole, each red or white.
class ExtinguisherInput : public ColorLock<ExtinguisherInput> {
public:
    static constexpr auto LAYER_NAME = "ExtinguisherInput.csb";
    static constexpr auto CONDITION = ConditionType::CABINET_CODE_SOLVED;

    // From the knob down: 1 is red, 0 is white.
    using Bands = std::array<float, 7>;
    static constexpr Bands DEFAULT_COLORS{};
    static constexpr Bands CORRECT_COLORS{1, 0, 0, 1, 1, 1, 0};
    static inline UntilNewGame<Bands> currentColors{DEFAULT_COLORS};

    static constexpr Color TINT{159, 9, 4};

private:
    bool isArmed() const override { return isUse(ItemType::GOLF_CLUB); }
};
