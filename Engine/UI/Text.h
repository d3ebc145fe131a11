#pragma once

#include "Engine/UI/Font.h"
#include "Engine/UI/Widget.h"

namespace Engine {

// UTF-8 text of any number of lines. Its size is that of the text, unless it has an area to wrap in.
class Text : public Widget {
public:
    explicit Text(std::string_view text = {}, TextStyle style = {});

    const std::string& getText() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& getStyle() const { return style_; }
    void setFontName(std::string_view font);
    void setFontSize(float size);
    Color getTextColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    void setOutline(int width, Color color);
    void setArea(Size area);
    // Within an area the text is centred vertically unless this is set.
    void setTopAligned(bool top) { topAligned_ = top; }
    // What the text itself covers, unscaled. It may overflow an area.
    Size getTextSize() const { return textSize_; }

    void draw(Canvas& canvas) override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    Size textSize_;
    Color textColor_ = WHITE, outlineColor_;
    int outline_ = 0;
    bool topAligned_ = false;
    Ref<Texture> glyphs_, outlineGlyphs_;
};

} // namespace Engine
