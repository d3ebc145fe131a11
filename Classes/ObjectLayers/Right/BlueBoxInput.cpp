#include "ObjectLayers/Right/BlueBoxInput.h"

// A letter can be on a dial twice, so the dial's tag keeps its position. It starts at the later one.
void BlueBoxInput::setupButton(Widget* dial) {
    LockView::setupButton(dial);
    const int index = indexOf(dial);
    for (int position = 0; position < std::ssize(PATTERN[index]); ++position)
        if (PATTERN[index][position] == currentPassword[index])
            dial->setTag(position);
}

// The answer needs a fifth letter, and those come round only once its clue can be seen.
void BlueBoxInput::setNextString(Widget* dial, int index) {
    const bool clueInSight =
        isComplate(ConditionType::BINOCULARS_SOLVED) && isComplate(ConditionType::WINDOW_SOLVED);
    int position = dial->getTag();
    cycle(position, 0, clueInSight ? 4 : 3);
    dial->setTag(position);
    setTitle(dial, PATTERN[index][position]);
    currentPassword[index] = PATTERN[index][position];
}

void BlueBoxInput::drawButton(Widget* dial, int index) {
    setTitle(dial, currentPassword[index]);
}
