/*
 * Shows the blue box by two saved conditions, solved and open, and plays the opening the first
 * time it finds the lock solved.
 */
#include "ObjectLayers/Right/BlueBox.h"

#include "ObjectLayers/Right/BlueBoxInput.h"
#include "ObjectLayers/Right/RightWall.h"

void BlueBox::setupObjects() {
    opens<BlueBoxInput>(ObjectName::INPUT);
    setItemEvent(ItemType::MATCH, widget(ObjectName::ITEM));
}

void BlueBox::loadLayer() {
    const bool solved = isComplate(ConditionType::BLUE_BOX_SOLVED);
    const bool opened = isComplate(ConditionType::BLUE_BOX_OPEN);
    showIf(ObjectName::INPUT, !solved);
    showIf(ObjectName::OPEN, opened);
    showIf(ObjectName::ITEM, opened && !isGet(ItemType::MATCH));
    RightWall::showBlueBoxLetters(*this);
    // On that first load `opened` is still false, so the lines above have hidden the lid and the
    // match until open() reveals them.
    openOnce(solved, ConditionType::BLUE_BOX_OPEN, [this] { open(); });
}

void BlueBox::open() {
    playSound(Sound::DOOR_CLOSE_LIGHT);
    reveal(ObjectName::OPEN);
    reveal(ObjectName::ITEM);
}
