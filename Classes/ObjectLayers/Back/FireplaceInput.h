#pragma once

#include "Common/Common.h"
#include "ObjectLayers/LockLayer.h"

// The four gauges on the fireplace doors: those of the fireplace, the bathtub, the snow hut and the golf
// green.
class FireplaceInput : public LockView<FireplaceInput> {
public:
    static constexpr auto LAYER_NAME = "FireplaceInput.csb";
    static constexpr auto CONDITION = ConditionType::FIREPLACE_SOLVED;
    static constexpr std::array<float, 4> DEFAULT_PASSWORDS{0, 0, 0, 0};
    static constexpr std::array<float, 4> CORRECT_PASSWORDS{3, 3, 0, 1};
    static inline UntilNewGame currentPasswords{DEFAULT_PASSWORDS};

private:
    void setupObjects() override {
        particles(ObjectName::FIRE)->setRemoveWhenFinished(true);
        setupButtons(DEFAULT_PASSWORDS.size());
    }
    void press(int index) override { cycle(currentPasswords[index], 0, 3); }
    void drawButton(Widget* key, int index) override {
        key->child<Text>(ObjectName::TITLE)->setText(Brisel::Common::to_string(currentPasswords[index]));
    }
    bool isCorrect() const override { return currentPasswords == CORRECT_PASSWORDS; }
};
