/*
 * Edits one flag of a three-flag lock and draws all three on pictures further off. The entry is
 * static and shared by the flags' views, so each view changes its own row while isCorrect()
 * compares the whole table.
 */
#include "ObjectLayers/Left/RedDrawerTopInput.h"

namespace {

constexpr int STRIPE_COUNT = 3;
// In the order of ColorType, which is the index: BLUE is 2, the third entry.
constexpr std::array<Color, 5> COLORS{
    {{255, 255, 255}, {200, 200, 50}, {49, 119, 200}, {192, 0, 12}, {0, 0, 0}}};

} // namespace

Color RedDrawerTopInput::getColor(int colorType) {
    return COLORS.at(colorType);
}

void RedDrawerTopInput::drawOn(const NamedNodes& flags) {
    const Panels& panels = faceOf<RedDrawerTopInput>(currentColorTypes, CORRECT_COLOR_TYPES);
    for (int index = 0; index < PANEL_COUNT; ++index) {
        // Once solved, flag 1 is {BLACK, BLUE}: "1" turns black and "touch1" blue.
        const auto [middle, outer] = panels[index];
        flags.node(numbered(index + 1))->setColor(getColor(middle));
        flags.node(numbered(ObjectName::TOUCH, index + 1))->setColor(getColor(outer));
    }
}

void RedDrawerTopInput::initWithIndex(int index) {
    setupButtons(STRIPE_COUNT);
    for (int emblem = 1; emblem <= PANEL_COUNT; ++emblem)
        showIf(numbered(ObjectName::IMAGE, emblem), emblem == index + 1);
}

void RedDrawerTopInput::drawButton(Widget* key, int index) {
    key->setTag(stripe(index));
    key->setColor(getColor(stripe(index)));
}
