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
    const auto& wedges = solved ? BlackInput::CORRECT_SCALE_X : BlackInput::currentScaleX;
    for (int index = 0; index < std::ssize(wedges); ++index)
        node(numbered(index + 1))->setScaleY(wedges[index]);
}
