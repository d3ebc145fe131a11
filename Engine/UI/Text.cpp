/*
 * Measures a text whenever something that shapes it changes, and draws it from pictures kept
 * between frames. The setters end in layOut(), which drops the pictures, and the next draw() makes
 * them anew. Colours are applied only while drawing, so changing the text colour costs no new
 * picture.
 */
#include "Engine/UI/Text.h"

#include "Engine/Scene/Canvas.h"

namespace Engine {

Text::Text(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) {
    layOut();
}

void Text::setText(std::string_view text) {
    // Setting the same text again, even every frame, keeps the pictures.
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Text::setFontName(std::string_view font) {
    style_.font = font;
    layOut();
}

void Text::setFontSize(float size) {
    style_.size = size;
    layOut();
}

void Text::setOutline(int width, Color color) {
    outline_ = width;
    outlineColor_ = color;
    layOut();
}

void Text::setArea(Size area) {
    style_.wrapWidth = area.width;
    setSize(area);
    layOut();
}

void Text::layOut() {
    textSize_ = Font::measure(text_, style_);
    // With a wrap width the size stays as setArea() set it, even if the text overflows.
    if (style_.wrapWidth <= 0)
        setSize(textSize_);
    glyphs_ = outlineGlyphs_ = nullptr;
}

void Text::draw(Canvas& canvas) {
    // The alignment's number, 0, 1 or 2, counts halves of the spare width: a text 60 wide in a box
    // of 100 starts at 0, 20 or 40.
    const Size box = getSize();
    // On whole points, where the glyphs are sharpest.
    Vec2 corner{(box.width - textSize_.width) * static_cast<int>(style_.align) / 2,
                (box.height - textSize_.height) / (topAligned_ ? 1 : 2)};
    const Vec2 inWorld = canvas.state.toWorld.apply(corner);
    // Only while the x axis is neither scaled nor turned is a shift in the world the same shift
    // here.
    if (canvas.state.toWorld.xAxis == Vec2{1, 0})
        corner += Vec2{std::round(inWorld.x), std::round(inWorld.y)} - inWorld;

    const auto drawGlyphs = [&](Ref<Texture>& glyphs, int outline, Color color) {
        const Size size{textSize_.width + 2 * outline, textSize_.height + 2 * outline};
        if (!glyphs)
            glyphs = make<Texture>(size, [=, this] { return Font::render(text_, style_, outline); });
        canvas.drawTexture(*glyphs, {corner.x - outline, corner.y - outline, size.width, size.height},
                           color * getColor());
    };
    // The outline goes first, so that the letters cover its inside.
    if (outline_ > 0)
        drawGlyphs(outlineGlyphs_, outline_, outlineColor_);
    drawGlyphs(glyphs_, 0, textColor_);
}

} // namespace Engine
