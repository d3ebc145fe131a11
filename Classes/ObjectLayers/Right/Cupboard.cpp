/*
 * Runs the doors for a view that supplies their list and decides in setupButton() what a tap on a
 * hotspot does. Whether a door is open is read back from its picture, so showDoor() is the one
 * place that changes it.
 */
#include "ObjectLayers/Right/Cupboard.h"

#include <algorithm>

void Cupboard::setupDoors(std::vector<Door> all) {
    doors = std::move(all);
    for (const Door& door : doors) {
        setupButton(front()->child<Widget>(door.number), door);
        setItemEvent(door.item, widget(door.pickUp));
        showDoor(door, false);
    }
    setWidgetEvent(front(), [this] {
        if (!isClose())
            closeAll();
    });
}

bool Cupboard::isClose() const {
    return std::ranges::none_of(doors, [this](const Door& door) { return isOpen(door); });
}

void Cupboard::openDoor(const Door& door) {
    playSound(Sound::DOOR_OPEN_LIGHT);
    showDoor(door, true);
}

void Cupboard::closeDoor(const Door& door) {
    playSound(Sound::DOOR_CLOSE_LIGHT);
    showDoor(door, false);
}

void Cupboard::closeAll() {
    // One sound for all the doors; calling closeDoor() in the loop would start one for each.
    playSound(Sound::DOOR_CLOSE_LIGHT);
    for (const Door& door : doors)
        showDoor(door, false);
}

void Cupboard::showDoor(const Door& door, bool opened) {
    showIf(numbered(door.number), opened);
    // Once its item has been got, the pick-up stays hidden however often the door is opened.
    showIf(door.pickUp, opened && !isGet(door.item));
}
