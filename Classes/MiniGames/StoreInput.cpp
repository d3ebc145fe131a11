#include "MiniGames/StoreInput.h"

void StoreInput::setupObjects() {
    setupButtons(PATTERN.size());
    setWidgetEvent(front(), [this] { dismiss(); });
    setAlartMessage(localized(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
}

void StoreInput::setNextString(const Widget* button, int index) {
    const Dial& dial = PATTERN[index];
    currentPassword[index] = dial[(button->getTag() + 1) % dial.size()];
}

// A button's tag is the place of its digit on the dial.
void StoreInput::drawButton(Widget* button, int index) {
    const bool accepted = isComplate(CONDITION);
    const std::string_view digit = (accepted ? CORRECT_PASSWORDS : currentPassword)[index];
    button->setTouchEnabled(!accepted);
    button->setTag(std::ranges::find(PATTERN[index], digit) - PATTERN[index].begin());
    setTitle(button, digit);
}

void StoreInput::dismiss() {
    unscheduleUpdate(); // a code accepted during the fade would leave the store open and blocked
    blockTouches(0.2f);
    front()->runAction(sequence(fadeOut(0.2f), [this] { removeFromParent(); }));
}
