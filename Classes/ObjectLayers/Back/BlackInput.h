#pragma once

#include "ObjectLayers/LockLayer.h"

// The six wedges of tuna on the locker, each of which turns upside down. IceDish shows how they lie.
class BlackInput : public LockView<BlackInput> {
public:
    static constexpr auto LAYER_NAME = "BlackInput.csb";
    static constexpr auto CONDITION = ConditionType::BLACK_SOLVED;
    // Despite their names these are vertical scales. The entry outlasts a new game.
    static constexpr std::array<float, 6> DEFAULT_SCALE_X{1, 1, 1, 1, 1, 1};
    static constexpr std::array<float, 6> CORRECT_SCALE_X{1, -1, 1, -1, -1, 1};
    static inline std::array currentScaleX = DEFAULT_SCALE_X;

    // Turns the wedges "1" to "6" wherever the locker is seen: as the entry stands, or as the answer once the
    // locker is unlocked.
    static void drawOn(const NamedNodes& wedges) {
        const auto& scales = faceOf<BlackInput>(currentScaleX, CORRECT_SCALE_X);
        for (int index = 0; index < std::ssize(DEFAULT_SCALE_X); ++index)
            wedges.node(numbered(index + 1))->setScaleY(scales[index]);
    }

private:
    void setupObjects() override { setupButtons(DEFAULT_SCALE_X.size()); }
    void press(int index) override { currentScaleX[index] = -currentScaleX[index]; }
    void drawButton(Widget* key, int index) override { key->setScaleY(currentScaleX[index]); }
    bool isCorrect() const override { return currentScaleX == CORRECT_SCALE_X; }
    bool isArmed() const override { return isComplate(ConditionType::MAGURO_SERVED); }
};
