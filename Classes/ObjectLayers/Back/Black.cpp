/*
 * Shows the wedge lock until it is solved, then hides it and leaves the door to open on the golf
 * club.
 */
#include "ObjectLayers/Back/Black.h"

#include "ObjectLayers/Back/BlackInput.h"

void Black::setupObjects() {
    opens<BlackInput>(ObjectName::INPUT);
    setupDoor({.opening = Sound::LOCKER, .factor = 0.4f}, {{ObjectName::ITEM, ItemType::GOLF_CLUB}});
}

void Black::loadLayer() {
    const bool solved = isComplate(ConditionType::BLACK_SOLVED);
    loadDoor(solved, ConditionType::BLACK_OPEN);
    showIf(ObjectName::INPUT, !solved);
    BlackInput::drawOn(*this);
}
