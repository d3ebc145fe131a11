#pragma once

#include "ObjectLayers/LockLayer.h"

// The four portholes of bubble rings on the flap under the television. UnderWater shows the answer.
class TvBottomInput : public LockView<TvBottomInput> {
public:
    static constexpr auto LAYER_NAME = "TvBottomInput.csb";
    static constexpr auto CONDITION = ConditionType::TV_BOTTOM_SOLVED;
    static constexpr std::array<float, 4> DEFAULT_SCALE{3, 3, 3, 3};
    static constexpr std::array<float, 4> CORRECT_SCALE{2, 3, 1, 3};
    static inline UntilNewGame currentScale{DEFAULT_SCALE};

private:
    static constexpr int MAX_RINGS = 3;

    void setupObjects() override { setupButtons(DEFAULT_SCALE.size()); }
    void press(int index) override { cycle(currentScale[index], 1, MAX_RINGS); }
    void drawButton(Widget* key, int index) override {
        for (int rings = 1; rings <= MAX_RINGS; ++rings)
            key->child(numbered(rings))->setVisible(rings == currentScale[index]);
    }
    bool isCorrect() const override { return currentScale == CORRECT_SCALE; }
    bool isArmed() const override { return isGet(ItemType::GOGGLES); }
    void close() override {
        LockLayer::close();
        useUp(ItemType::GOGGLES);
    }
};
