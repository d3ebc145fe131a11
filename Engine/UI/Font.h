#pragma once

#include "Engine/Scene/Texture.h"

namespace Engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
    std::string font; // a resource name; empty for the default font
    float size = 24;
    bool bold = false;
    Align align = Align::Left;
    float wrapWidth = 0; // 0: lines break only at line ends
};

namespace Font {

// The first is the default font. A glyph that a text's font lacks is taken from the first of these that has
// it. Throws a ResourceError if one of them is missing or damaged.
void setFallbacks(std::vector<std::string> fonts);
// Whether every character can be drawn.
bool covers(std::string_view text);

Size measure(std::string_view text, const TextStyle& style);
// The box of a caret before the byte at `offset`, with y counted down from the top of the text.
Rect caret(std::string_view text, const TextStyle& style, size_t offset);
// In white. An outline grows the picture by its width on every side.
Image render(std::string_view text, const TextStyle& style, int outline = 0);

} // namespace Font
} // namespace Engine
