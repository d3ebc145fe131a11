/*
 * Draws the button's art in its colour, multiplied by PRESSED while held.
 */
#include "Engine/UI/Button.h"

namespace Engine {

void Button::draw(Canvas& canvas) {
    constexpr Color PRESSED{205, 205, 215};
    drawArt(canvas, isPressed() ? getColor() * PRESSED : getColor());
}

} // namespace Engine
