/*
 * Runs a note pad that slides in from the right and takes both pen strokes and typed text. A touch
 * notes in strokeStarts where its stroke begins, and moves add segments to the drawing, so undo
 * can cut back to the last start. Typing happens in an edit box whose text is copied to the note
 * when editing ends, and isEditing keeps the pen from drawing meanwhile. Closing only hides the
 * pad, so its contents are still there at the next show.
 */
#include "Layer/MemoLayer.h"

#include "Constants/Constants.h"
#include "Engine/Core/Log.h"
#include "Manager/GameManager.h"
#include "Manager/Shorthand.h"
#include "Native/AdManager.h"

namespace Name = Constants::MemoLayer;
using Constants::Screen::WIDTH;
using Engine::EditBox;

namespace {

constexpr float SLIDE_SECONDS = 0.3f;

constexpr float PEN_RADIUS = 3, ERASER_RADIUS = 15;
constexpr int DRAWING_Z = 20;
constexpr float LINE_OPACITY = 216 / 255.f;
// The width of the line that each segment is drawn with, by which a stroke counts its length.
constexpr int LINE_WIDTH = 2;

constexpr float FIELD_TOP = 1026, FIELD_HEIGHT = 250;
constexpr int FIELD_TAG = -2, DONE_SIGN_Z = 110;
constexpr size_t MAX_CHARACTERS = 1000;
constexpr float NOTE_FONT_SIZE = 30;
constexpr Size NOTE_AREA{630, 2272};
// A taller note is shrunk to this.
constexpr float NOTE_HEIGHT = 936;

Action slide(Action action) {
    return easeInOut(std::move(action));
}

} // namespace

MemoLayer::MemoLayer()
    : pad(loadLayout(Name::NAME).get()), tools(pad.inside(Name::TOOLS)), sheet(pad.node(Name::SHEET)),
      note(pad.node<Text>(Name::NOTE)), penColor(Engine::BLACK), penWidth(PEN_RADIUS) {
    setName(NODE_NAME);
    addChild(pad.panel());
    note->setFontName(GameManager::getInstance().getFontName());
    note->setArea(NOTE_AREA);
    sheet->addChild(drawing, DRAWING_Z);
    createEditBox();
    setupTools();

    // Parked one screen width to the right and hidden, since show slides in from there and returns
    // at once if the layer is visible.
    setPositionX(WIDTH);
    setVisible(false);
    show();
}

MemoLayer::~MemoLayer() {
    // The box may outlive this layer if something else holds it, and must not call back into a
    // destroyed delegate.
    editBox->setDelegate(nullptr);
}

void MemoLayer::createEditBox() {
    editBox = make<EditBox>(Size{WIDTH, FIELD_HEIGHT}, Name::FIELD_PICTURE);
    // Anchored at its top left corner, so FIELD_TOP is the upper edge and the field reaches from
    // 1026 down to 776.
    editBox->setAnchor({0, 1});
    editBox->setPosition({0, FIELD_TOP});
    editBox->setMaxLength(MAX_CHARACTERS);
    editBox->setFontName(GameManager::getInstance().getFontName());
    editBox->setFontSize(NOTE_FONT_SIZE);
    editBox->setDelegate(this);
    editBox->setTag(FIELD_TAG);
    editBox->setVisible(false);
    sheet->addChild(editBox);

    note->setPositionY(FIELD_TOP - 10);
    pad.node(Name::DONE_SIGN)->setGlobalZ(DONE_SIGN_Z);
    pad.node(Name::DONE_SIGN)->setLocalZ(DONE_SIGN_Z);
}

void MemoLayer::setupTools() {
    setWidgetEvent(tools.widget(Name::CLOSE), [this] { close(); });
    setWidgetEvent(tools.widget(Name::PEN), [this] { choosePen(Name::PEN, Engine::BLACK, PEN_RADIUS); });
    // The eraser is a wide white pen: it adds segments instead of taking them away, so undo takes
    // back a rubbing-out like any other stroke.
    setWidgetEvent(tools.widget(Name::ERASER),
                   [this] { choosePen(Name::ERASER, Engine::WHITE, ERASER_RADIUS); });
    setWidgetEvent(tools.widget(Name::UNDO), [this] { remove(); });
    setWidgetEvent(tools.widget(Name::TRASH), [this] { removeAll(); });
    setWidgetEvent(tools.widget(Name::KEYBOARD), [this] { editBox->beginEditing(); });
}

void MemoLayer::choosePen(NamedNodes::Name tool, Color color, float radius) {
    penColor = color;
    penWidth = radius;
    tools.node(Name::MARKER)->setPosition(tools.node(tool)->getPosition());
}

void MemoLayer::lightupButton(Widget* tool) {
    for (const char* name : {Name::KEYBOARD, Name::TRASH, Name::PEN, Name::ERASER, Name::UNDO})
        tools.node(name)->setOpacity(51);
    tool->setOpacity(255);
}

void MemoLayer::show() {
    if (isVisible())
        return;
    blockTouches(SLIDE_SECONDS);
    AdManager::getInstance().hideNativeMovie();
    // Stays set for the length of the slide and is cleared by the last step of the action below.
    GameManager::isTouch = true;

    pad.panel()->setOpacity(0);
    pad.panel()->runAction(slide(fadeIn(SLIDE_SECONDS)));
    setVisible(true);
    runAction(sequence(slide(moveTo(SLIDE_SECONDS, {0, 0})), [] { GameManager::isTouch = false; }));
    playSound(Sound::PAPER, 0.7f);
}

void MemoLayer::close() {
    playSound(Sound::PAPER, 0.7f);
    blockTouches(SLIDE_SECONDS);
    // The panel fades while the layer itself moves, so the two actions run side by side on
    // different nodes.
    pad.panel()->runAction(slide(fadeOut(SLIDE_SECONDS)));
    runAction(sequence(slide(moveTo(SLIDE_SECONDS, {WIDTH, 0})), [this] {
        // Hidden only after the slide. From then on onTouchBegan refuses touches and show works
        // again.
        setVisible(false);
        if (!GameManager::getInstance().isMenuLayer())
            AdManager::getInstance().showPanelView();
    }));
}

bool MemoLayer::onTouchBegan(const Touch& touch) {
    if (!isVisible())
        return false;
    touchBeganPoint = touch.location;
    // With 40 segments drawn, 40 is noted. If the stroke adds 12, undo keeps the first 40 of the
    // 52.
    strokeStarts.push_back(drawing->getSegments().size());
    return true;
}

void MemoLayer::onTouchMoved(const Touch& touch) {
    // The first move has no lastPoint and draws nothing; lines start with the second.
    if (lastPoint && touch.location != touchBeganPoint && !isEditing)
        insertLine(*lastPoint, touch.location);
    // Moves on even when nothing is drawn, so the next line starts from the finger's latest place
    // and not from an old one.
    lastPoint = touch.location;
}

void MemoLayer::onTouchEnded(const Touch& touch) {
    // A count of zero means that no segment was drawn, so the touch was a tap and leaves a dot.
    if (lineCount == 0 && !isEditing)
        drawing->drawDot(touch.location, penWidth, penColor);
    endStroke();
}

void MemoLayer::insertLine(Vec2 from, Vec2 to) {
    drawing->drawSegment(from, to, penWidth, penColor.faded(LINE_OPACITY));
    lineCount += LINE_WIDTH;
}

void MemoLayer::endStroke() {
    Engine::Log::debug("count %d", lineCount);
    Engine::Log::debug("draw count %d", drawCount());
    lineCount = 0;
    // Without this the next stroke would be joined to the end of this one.
    lastPoint.reset();
}

void MemoLayer::remove() {
    Engine::Log::debug("%d", drawCount());
    // Calling back() on an empty vector is undefined, so undo with nothing left must stop here.
    if (strokeStarts.empty())
        return;
    drawing->keepSegments(strokeStarts.back());
    strokeStarts.pop_back();
}

void MemoLayer::removeAll() {
    note->setText("");
    // The box is cleared as well as the note, or the old text would return when the next editing
    // ends.
    editBox->setText("");
    playSound(Sound::TRASH);
    Widget* trash = tools.widget(Name::TRASH);
    trash->setTouchEnabled(false);
    // The wait runs on the button itself, which ignores taps for a second.
    trash->after(1, [trash] { trash->setTouchEnabled(true); });
    Engine::Log::debug("%d", drawCount());
    drawing->keepSegments(0);
    // The starts are counts into the segments just dropped, so they must go with them.
    strokeStarts.clear();
}

void MemoLayer::editBoxEditingDidBegin(EditBox* box) {
    pad.reveal(Name::DONE_SIGN);
    pad.opaqueIf(Name::DONE_SIGN, false);
    pad.animate(Name::DONE_SIGN, fadeIn(0.2f));
    box->setVisible(true);
    // Note and box take turns, so the same text is not seen twice.
    note->setVisible(false);
    isEditing = true;
}

// Copies the text back to the note and shrinks it to fit. The flag is settled 0.1 seconds later by
// asking which box is active, so if typing has begun again by then the pen stays off.
void MemoLayer::editBoxEditingDidEnd(EditBox* box) {
    box->setVisible(false);
    pad.hide(Name::DONE_SIGN);
    note->setVisible(true);
    note->setText(box->getText());
    const float height = note->getTextSize().height;
    // A height of 1872 gives a scale of 0.5, while a note of 936 or less keeps its size.
    note->setScale(height > NOTE_HEIGHT ? NOTE_HEIGHT / height : 1);
    // The tap that ended the typing is to leave no dot.
    after(0.1f, [this, box] { isEditing = EditBox::active() == box; });
}
