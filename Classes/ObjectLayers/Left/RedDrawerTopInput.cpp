#include "ObjectLayers/Left/RedDrawerTopInput.h"

namespace {

constexpr int STRIPE_COUNT = 3;
constexpr std::array<Color, 5> COLORS{
    {{255, 255, 255}, {200, 200, 50}, {49, 119, 200}, {192, 0, 12}, {0, 0, 0}}};

} // namespace

Color RedDrawerTopInput::getColor(int colorType) {
    return COLORS.at(colorType);
}

void RedDrawerTopInput::setupObjects() {
    setupButtons(STRIPE_COUNT);
    // The emblems.
    for (int index = 0; index < PANEL_COUNT; ++index)
        showIf(numbered(ObjectName::IMAGE, index + 1), index == panelIndex);
}

void RedDrawerTopInput::drawButton(Widget* key, int index) {
    key->setTag(stripe(index));
    key->setColor(getColor(stripe(index)));
}
