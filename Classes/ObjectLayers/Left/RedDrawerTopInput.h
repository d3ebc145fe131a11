#pragma once

#include "ObjectLayers/LockLayer.h"

// One of the three flags on the chest's upper drawer: the snow hut's, the golf green's or the iceberg's. Key
// 1 is its middle stripe, keys 2 and 3 the outer ones. The lock opens when all three flags are right.
class RedDrawerTopInput : public LockView<RedDrawerTopInput> {
public:
    static constexpr auto LAYER_NAME = "RedDrawerTopInput.csb";
    static constexpr auto CONDITION = ConditionType::RED_DRAWER_TOP_SOLVED;

    enum ColorType { WHITE, YELLOW, BLUE, RED, BLACK };
    // The middle stripe's colour, then the outer stripes'.
    using Stripes = std::array<ColorType, 2>;
    static constexpr int PANEL_COUNT = 3;
    using Panels = std::array<Stripes, PANEL_COUNT>;
    static constexpr Panels DEFAULT_COLOR_TYPES{{{WHITE, BLACK}, {WHITE, BLACK}, {WHITE, BLACK}}};
    static constexpr Panels CORRECT_COLOR_TYPES{{{BLACK, BLUE}, {WHITE, RED}, {YELLOW, YELLOW}}};
    static inline UntilNewGame currentColorTypes{DEFAULT_COLOR_TYPES};

    static Ref<RedDrawerTopInput> createWithIndex(int index) { return create(index); }
    explicit RedDrawerTopInput(int index) : panelIndex(index) {}

    static Color getColor(int colorType);
    // Tints the three flags wherever the chest is seen: middle stripes "1" to "3" and outer stripes "touch1"
    // to "touch3", as the entry stands, or as the answer once the drawer is unlocked.
    static void drawOn(const NamedNodes& flags);

private:
    void setupObjects() override { initWithIndex(panelIndex); }
    void initWithIndex(int index);
    void press(int index) override { cycle(stripe(index), WHITE, BLACK); }
    void drawButton(Widget* key, int index) override;
    bool isCorrect() const override { return currentColorTypes == CORRECT_COLOR_TYPES; }
    ColorType& stripe(int keyIndex) const { return currentColorTypes[panelIndex][keyIndex == 0 ? 0 : 1]; }

    int panelIndex;
};
