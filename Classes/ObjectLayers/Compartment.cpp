/*
 * Runs a door whose state is the opacity of its "open" child. setupDoor() has to come first, since
 * the later swings use the sounds and contents that it stores.
 */
#include "ObjectLayers/Compartment.h"

void Compartment::setupDoor(Sounds made, std::vector<Content> stored) {
    sounds = made;
    contents = std::move(stored);
    onTap(ObjectName::OPEN, [this] { tapDoor(); });
    for (const auto& [pickUp, item] : contents) {
        setItemEvent(item, widget(pickUp));
        // Stays hidden until swingDoor(true) shows whatever has not been taken yet.
        hide(pickUp);
    }
}

void Compartment::loadDoor(bool solved, ConditionType opened) {
    showIf(ObjectName::OPEN, solved);
    openOnce(solved, opened, [this] { open(); });
}

void Compartment::swingDoor(bool opened) {
    playSound(opened ? sounds.opening : sounds.shutting, sounds.factor);
    opaqueIf(ObjectName::OPEN, opened);
    for (const auto& [pickUp, item] : contents)
        showIf(pickUp, opened && !isGet(item));
}
