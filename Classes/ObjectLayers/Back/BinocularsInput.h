#pragma once

#include "ObjectLayers/LockLayer.h"

// The six digit wheels on the binoculars: the readings of the red and the blue thermometer.
class BinocularsInput : public NumberLock<BinocularsInput, 0, 9> {
public:
    static constexpr auto LAYER_NAME = "BinocularsInput.csb";
    static constexpr auto CONDITION = ConditionType::BINOCULARS_SOLVED;
    static constexpr std::array DEFAULT_PASSWORDS{0, 0, 0, 0, 0, 0};
    static constexpr std::array CORRECT_PASSWORDS{9, 1, 6, 2, 7, 3};
    static inline UntilNewGame currentPasswords{DEFAULT_PASSWORDS};

private:
    void setupObjects() override {
        showIf(ObjectName::OPEN, isComplate(ConditionType::WINDOW_SOLVED));
        NumberLock::setupObjects();
    }
    bool isArmed() const override { return isUse(ItemType::KEY_DOOR); }
};
