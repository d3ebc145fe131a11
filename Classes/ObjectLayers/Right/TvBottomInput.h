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

    // Shows the rings in the portholes "1" to "4" of a picture of the flap further off.
    static void drawOn(const NamedNodes& face) {
        const auto& rings = faceOf<TvBottomInput>(currentScale, CORRECT_SCALE);
        for (int index = 0; index < std::ssize(DEFAULT_SCALE); ++index)
            drawRings(face.node(numbered(index + 1)), rings[index]);
    }

private:
    static constexpr int MAX_RINGS = 3;

    // A porthole's children "1" to "3" show that many rings.
    static void drawRings(const Node* porthole, float count) {
        for (int rings = 1; rings <= MAX_RINGS; ++rings)
            porthole->child(numbered(rings))->setVisible(rings == count);
    }

    void setupObjects() override { setupButtons(DEFAULT_SCALE.size()); }
    void press(int index) override { cycle(currentScale[index], 1, MAX_RINGS); }
    void drawButton(Widget* key, int index) override { drawRings(key, currentScale[index]); }
    bool isCorrect() const override { return currentScale == CORRECT_SCALE; }
    bool isArmed() const override { return isGet(ItemType::GOGGLES); }
    void close() override {
        LockLayer::close();
        useUp(ItemType::GOGGLES);
    }
};
