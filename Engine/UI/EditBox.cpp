/*
 * Edits text in a box, with at most one box in the process being edited at a time. The host passes
 * typing to insert(), press() and setComposition(); these change the text, the caret or the
 * composition, and layOut() then rebuilds the glyph texture and caret box that draw() uses. The
 * caret is a byte offset into the UTF-8 text, so it must stay on the boundary of a character.
 */
#include "Engine/UI/EditBox.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Scene/Canvas.h"
#include "Engine/Scene/Director.h"

namespace Engine {
namespace {

constexpr float PADDING = 6;
// Not owned; the destructor clears it so that it never points to a box that is gone.
EditBox* editing = nullptr;

} // namespace

EditBox::EditBox(Size size, std::string_view background) {
    setSize(size);
    setFixedBox(true);
    loadPicture(background);
    setTouchEnabled(true);
    style_.wrapWidth = size.width - 2 * PADDING;
    layOut();
}

EditBox::~EditBox() {
    if (editing == this)
        editing = nullptr;
}

EditBox* EditBox::active() {
    return editing;
}

// Cuts the text to the maximum length and puts the caret at its end. The delegate is not told,
// unlike after typing.
void EditBox::setText(std::string_view text) {
    text_ = Utf8::prefix(text, maxLength_);
    caret_ = text_.size();
    layOut();
}

void EditBox::setFontName(std::string_view font) {
    style_.font = font;
    layOut();
}

void EditBox::setFontSize(float size) {
    style_.size = size;
    layOut();
}

void EditBox::beginEditing() {
    if (editing == this)
        return;
    // The other box ends first, so its delegate hears of the end before this one's hears of the
    // beginning.
    if (editing)
        editing->endEditing();
    editing = this;
    if (delegate_)
        delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (editing != this)
        return;
    // Unfinished composition becomes text. The copy is needed because insert() clears composition_
    // before it uses its argument.
    insert(std::string(composition_));
    // Cleared before the delegate is called, so that a call of endEditing() from there returns at
    // once.
    editing = nullptr;
    if (delegate_) {
        delegate_->editBoxEditingDidEnd(this);
        delegate_->editBoxReturn(this);
    }
}

void EditBox::insert(std::string_view typed) {
    if (typed.empty())
        return;
    composition_.clear();
    // Only the room left is filled: with a maximum of 10 and 8 characters there, 2 are taken. The
    // min() keeps the subtraction from wrapping when the maximum was lowered below the present
    // length.
    typed = Utf8::prefix(typed, maxLength_ - std::min(Utf8::length(text_), maxLength_));
    text_.insert(caret_, typed);
    caret_ += typed.size();
    changed();
}

void EditBox::press(Key key) {
    const size_t before = Utf8::previous(text_, caret_);
    // The start of the next character, or the caret itself at the end of the text, where Delete
    // then erases nothing.
    size_t after = caret_;
    if (after < text_.size())
        Utf8::next(text_, after);
    switch (key) {
    case Key::Return:
        return insert("\n");
    case Key::Escape:
        return endEditing();
    case Key::Backspace:
        text_.erase(before, caret_ - before);
        caret_ = before;
        return changed();
    case Key::Delete:
        text_.erase(caret_, after - caret_);
        return changed();
    case Key::Left:
    case Key::Right:
        caret_ = key == Key::Left ? before : after;
        // Moving the caret leaves the text alone, so the delegate is not called.
        return layOut();
    case Key::Home:
    case Key::End:
        caret_ = key == Key::Home ? 0 : text_.size();
        return layOut();
    }
}

void EditBox::setComposition(std::string_view composition) {
    composition_ = composition;
    layOut();
}

void EditBox::changed() {
    layOut();
    if (delegate_)
        delegate_->editBoxTextChanged(this, text_);
}

void EditBox::layOut() {
    // With "abcd", the caret at 2 and "xy" being composed, "abxycd" is shown with the caret at 4,
    // while text_ stays "abcd".
    const std::string shown = std::string(text_).insert(caret_, composition_);
    caretBox_ = Font::caret(shown, style_, caret_ + composition_.size());
    glyphs_ =
        make<Texture>(Font::measure(shown, style_), [shown, this] { return Font::render(shown, style_); });
}

// The text slides up to keep the caret in the box.
float EditBox::textTop() const {
    // In a box 100 high the text's top is at 94 while the caret fits. With the caret's lower edge
    // 120 below the top of the text, it rises to 126, which puts that edge at 6, just inside the
    // padding.
    return std::max(getSize().height - PADDING, caretBox_.top() + PADDING);
}

Rect EditBox::getCaretWorldBox() const {
    return toWorld().apply(Rect{PADDING + caretBox_.x, textTop() - caretBox_.top(), 2, caretBox_.height});
}

void EditBox::draw(Canvas& canvas) {
    Widget::draw(canvas);
    canvas.clipTo(getLocalBox());
    const auto [width, height] = glyphs_->size();
    canvas.drawTexture(*glyphs_, {PADDING, textTop() - height, width, height}, textColor_);
    // Blinks: shown at 3.5, hidden at 3.7.
    if (editing == this && std::fmod(Director::get().now(), 1) < 0.6) {
        // The caret's box is already in world coordinates, so the box's own transform must not be
        // applied again.
        canvas.state.toWorld = {};
        canvas.fillRect(getCaretWorldBox(), textColor_);
    }
}

void EditBox::onTouch(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended)
        beginEditing();
}

void EditBox::onExit() {
    endEditing();
}

} // namespace Engine
