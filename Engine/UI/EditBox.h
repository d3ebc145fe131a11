#pragma once

#include "Engine/UI/Font.h"
#include "Engine/UI/Widget.h"

namespace Engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox*) {}
};

// A field for several lines of typed text. A tap on it begins the editing; Escape, a tap anywhere else or
// leaving the scene ends it.
class EditBox : public Widget {
public:
    // The background picture is stretched over the box.
    EditBox(Size size, std::string_view background);
    ~EditBox() override;

    // The box that has the keyboard, if any.
    static EditBox* active();

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    const std::string& getText() const { return text_; }
    void setText(std::string_view text);
    // In characters, not bytes.
    void setMaxLength(size_t characters) { maxLength_ = characters; }
    void setFontName(std::string_view font);
    void setFontSize(float size);
    void setTextColor(Color color) { textColor_ = color; }

    void beginEditing();
    void endEditing();

    // For hosts.
    enum class Key { Backspace, Delete, Left, Right, Home, End, Return, Escape };
    void insert(std::string_view typed);
    void press(Key key);
    // What an input method is still composing: shown at the caret, but not yet part of the text.
    void setComposition(std::string_view composition);
    bool isComposing() const { return !composition_.empty(); }
    Rect getCaretWorldBox() const;

    void draw(Canvas& canvas) override;

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void onExit() override;

private:
    void changed();
    void layOut();
    float textTop() const;

    EditBoxDelegate* delegate_ = nullptr;
    std::string text_, composition_;
    size_t caret_ = 0, maxLength_ = SIZE_MAX;
    TextStyle style_;
    Color textColor_ = BLACK;
    Ref<Texture> glyphs_;
    Rect caretBox_; // y counts down from the top of the text
};

} // namespace Engine
