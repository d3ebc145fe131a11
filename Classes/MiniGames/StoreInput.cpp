#include "MiniGames/StoreInput.h"

void StoreInput::setupObjects() {
    setupButtons(PATTERN.size());
    setWidgetEvent(front(), [this] { dismiss(); });
    setAlartMessage(localized(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
}

// A button's tag is the place of the entry's digit on the dial. Once the code is in, the buttons show it and
// stay still.
void StoreInput::setupButton(Widget* button) {
    LockView::setupButton(button);
    const int index = indexOf(button);
    button->setTag(std::ranges::find(PATTERN[index], currentPassword[index]) - PATTERN[index].begin());
    button->setTouchEnabled(!isComplate(conditionId));
}

void StoreInput::press(int index) {
    Widget* button = key(index);
    setNextString(button, index);
    currentPassword[index] = PATTERN[index][button->getTag()];
}

void StoreInput::setNextString(Widget* button, int index) {
    const Dial& dial = PATTERN[index];
    button->setTag((button->getTag() + 1) % std::ssize(dial));
    setTitle(button, dial[button->getTag()]);
}

void StoreInput::drawButton(Widget* button, int index) {
    setTitle(button, shownOn(index));
}

std::string_view StoreInput::shownOn(int index) const {
    return (isComplate(conditionId) ? CORRECT_PASSWORDS : currentPassword)[index];
}

void StoreInput::close() {
    leave();
}

void StoreInput::dismiss() {
    unscheduleUpdate(); // a code accepted during the fade would leave the store open and blocked
    blockTouches(0.2f);
    front()->runAction(sequence(fadeOut(0.2f), [this] { removeFromParent(); }));
}
