/*
 * Follows one stroke across the dots and compares it with the pattern. A dot's own touch handler
 * begins the stroke, touchMoved() stretches a bar from the current dot and joins others as they
 * come into reach, and the seventh dot settles the result without waiting for the finger to lift.
 * The state is spread over three places: tracePoint is set only during a stroke, a dot's disabled
 * touch marks it as joined, and trace holds the tags in order. A failed stroke must reset all
 * three.
 */
#include "MiniGames/PassCodeDisplay.h"

#include "MiniGames/Alarm.h"
#include "ObjectLayers/ObjectLayer.h"

#include <algorithm>

namespace {

constexpr float DOT_REACH = 45;
// The bar's length at scale 1: a gap of 150 between two dots needs a scale of 1.5.
constexpr float BAR_LENGTH = 100;
// A bar this short is hidden by its star.
constexpr float BAR_AT_REST = 0.01f;
constexpr Color RING_BLUE{0, 161, 255};

Node* barOf(const Node* dot) {
    return dot->child(ObjectName::BAR);
}

Node* ringOf(const Node* dot) {
    return dot->child(ObjectName::RING);
}

// Frees a dot of a wrong stroke, which lingers in red and then fades.
void reject(Widget* dot) {
    Node *bar = barOf(dot), *ring = ringOf(dot);
    const Action fadeAway = sequence(delay(1), fadeOut(0.5f));
    dot->setTouchEnabled(true);
    bar->runAction(fadeAway);
    ring->setColor(Alarm::RED);
    ring->runAction(sequence(fadeAway, [=] {
        // By now the ring is transparent, so it turns blue unseen and is ready for the next
        // fade-in.
        ring->setColor(RING_BLUE);
        bar->setRotation(0);
        bar->setScaleX(BAR_AT_REST);
        bar->setOpacity(255);
    }));
}

} // namespace

PassCodeDisplay::PassCodeDisplay()
    : layout(loadLayout(LAYER_NAME)), message(layout->child<Text>(ObjectName::LABEL)) {
    layout->setPlacedByCorner(false);
    layout->setAnchor({0.5f, 0.5f});
    layout->setPosition(ObjectLayer::ROOM.centre());
    layout->setOpacity(0);
    layout->runAction(fadeIn(0.2f));
    addChild(layout);

    showDefaultMessage();
    // The layout tags the dots 1 to 7, the same numbers that PASSWORD lists.
    for (int tag = 1; tag <= std::ssize(PASSWORD); ++tag)
        setupButton(dots.emplace_back(layout->child<Widget>(tag)));
}

void PassCodeDisplay::setupButton(Widget* dot) {
    dot->setTouchHandler([this, dot](TouchPhase phase) {
        // A second finger on another dot must not restart a stroke that is under way.
        if (phase != TouchPhase::Began || tracePoint)
            return;
        // Bars at rest are too short to be seen, so making them all opaque shows nothing until one
        // is stretched.
        for (const Widget* each : dots)
            barOf(each)->setOpacity(255);
        tracePoint = dot->getPosition();
        join(dot);
    });
}

void PassCodeDisplay::touchMoved(Vec2 position) {
    if (!tracePoint)
        return;
    // Dots are placed in the layout's coordinates, which begin at the bottom of the room, so the
    // finger has to be shifted to match.
    tracePoint = position - Vec2{0, Constants::Screen::ROOM_BOTTOM};
    Widget* next = getNextButton();
    // Must come before join(), which makes the next dot the current one: the old dot's bar has to
    // end at the new dot's centre.
    stretchBarTo(next ? next->getPosition() : *tracePoint);
    if (next)
        join(next);

    if (getPatternCount() < std::ssize(PASSWORD))
        return;
    // The stroke may be drawn from either end. Both outcomes call endTrace(), so the later
    // touchEnded() finds no stroke to reject.
    if (trace == PASSWORD || trace == PASSWORD_REVERS)
        unlock();
    else
        showErrorMessage();
}

void PassCodeDisplay::touchEnded(Vec2) {
    if (tracePoint)
        showErrorMessage();
}

void PassCodeDisplay::join(Widget* dot) {
    // The count is the index only while this dot is still enabled: the first dot goes to 0, the
    // seventh to 6. Disabling it first would shift all entries and write past the end.
    trace[getPatternCount()] = dot->getTag();
    dot->setTouchEnabled(false);
    ringOf(dot)->runAction(fadeIn(0.2f));
    currentDot = dot;
}

void PassCodeDisplay::stretchBarTo(Vec2 point) {
    const Vec2 from = currentDot->getPosition();
    barOf(currentDot)->setRotation(getAngle(from, point));
    barOf(currentDot)->setScaleX((point - from).length() / BAR_LENGTH);
}

void PassCodeDisplay::endTrace() {
    // The last dot's bar leads to no other dot, so it is folded away.
    barOf(currentDot)->setScaleX(BAR_AT_REST);
    tracePoint.reset();
}

void PassCodeDisplay::unlock() {
    complate(ConditionType::PHONE_UNLOCKED);
    ignoreInput(1);
    endTrace();
    layout->runAction(
        sequence(delay(0.5f), spawn(scaleTo(0.5f, 1.2f), fadeOut(0.5f)), [this] { removeFromParent(); }));
}

void PassCodeDisplay::showErrorMessage() {
    // Slightly longer than the 1.5 seconds reject() takes, so no new stroke meets bars that are
    // still fading.
    ignoreInput(1.6f);
    trace = {};
    endTrace();
    std::ranges::for_each(dots, reject);
    message->setText(localized(ERROR_MESSAGE_JP, ERROR_MESSAGE_EN));
    message->runAction(Alarm::blink());
    after(1, [this] { showDefaultMessage(); });
}

void PassCodeDisplay::showDefaultMessage() {
    message->setText(localized(DEFAULT_MESSAGE_JP, DEFAULT_MESSAGE_EN));
}

float PassCodeDisplay::getAngle(Vec2 from, Vec2 to) {
    // Rotation runs clockwise, against angle(). An angle of 90 becomes -90 and is returned as 270.
    const float clockwise = -(to - from).angle();
    return clockwise < 0 ? clockwise + 360 : clockwise;
}

Widget* PassCodeDisplay::getNextButton() const {
    // Reads tracePoint unchecked, so a stroke must be under way. Joined dots are passed over,
    // which keeps a tag from entering the trace twice; if two free dots are in reach, the lower
    // tag wins.
    const auto found = std::ranges::find_if(dots, [this](const Widget* dot) {
        return dot->isTouchEnabled() && (dot->getPosition() - *tracePoint).length() < DOT_REACH;
    });
    return found == dots.end() ? nullptr : *found;
}

int PassCodeDisplay::getPatternCount() const {
    return std::ranges::count(dots, false, &Widget::isTouchEnabled);
}
