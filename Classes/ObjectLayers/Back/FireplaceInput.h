#pragma once

#include "ObjectLayers/LockLayer.h"

// The four gauges on the fireplace doors: those of the fireplace, the bathtub, the snow hut and the golf
// green.
class FireplaceInput : public NumberLock<FireplaceInput, 0, 3> {
public:
    static constexpr auto LAYER_NAME = "FireplaceInput.csb";
    static constexpr auto CONDITION = ConditionType::FIREPLACE_SOLVED;
    static constexpr std::array<float, 4> DEFAULT_PASSWORDS{0, 0, 0, 0};
    static constexpr std::array<float, 4> CORRECT_PASSWORDS{3, 3, 0, 1};
    static inline UntilNewGame currentPasswords{DEFAULT_PASSWORDS};

private:
    void setupObjects() override {
        particles(ObjectName::FIRE)->setRemoveWhenFinished(true);
        NumberLock::setupObjects();
    }
};
