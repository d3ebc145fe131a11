#pragma once

#include "ObjectLayers/LockLayer.h"

// The cabinet's lock: the seven bands of the golf flag's pole, each red or white.
class ExtinguisherInput : public LockView<ExtinguisherInput> {
public:
    static constexpr auto LAYER_NAME = "ExtinguisherInput.csb";
    static constexpr auto CONDITION = ConditionType::CABINET_CODE_SOLVED;

    // From the knob down: 1 is red, 0 is white.
    using Bands = std::array<float, 7>;
    static constexpr Bands DEFAULT_COLORS{};
    static constexpr Bands CORRECT_COLORS{1, 0, 0, 1, 1, 1, 0};
    static inline UntilNewGame<Bands> currentColors{DEFAULT_COLORS};

    static Color colorOf(float band) { return band == 0 ? Engine::WHITE : Color{159, 9, 4}; }

private:
    void setupObjects() override { setupButtons(DEFAULT_COLORS.size()); }
    void press(int index) override { cycle(currentColors[index], 0, 1); }
    void drawButton(Widget* band, int index) override { band->setColor(colorOf(currentColors[index])); }
    bool isCorrect() const override { return currentColors == CORRECT_COLORS; }
    bool isArmed() const override { return isUse(ItemType::GOLF_CLUB); }
};
