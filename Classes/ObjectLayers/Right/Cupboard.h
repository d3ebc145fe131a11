#pragma once

#include "ObjectLayers/RoomView.h"

// A part of the television cabinet: doors with an item behind each. A door is open while its picture is
// shown, so every visit finds them all shut.
class Cupboard : public ObjectLayer {
protected:
    struct Door {
        int number; // its hotspot's tag, and the name of its open picture
        const char* pickUp;
        ItemType item;
        ConditionType unlockedBy;
    };

    // Wires the doors and their pick-ups. A tap beside the doors shuts them all.
    void setupDoors(std::vector<Door> all);
    virtual void setupButton(Widget* hotspot, const Door& door) = 0;

    bool isOpen(const Door& door) const { return isShown(numbered(door.number)); }
    bool isClose() const;
    bool canOpen() const { return isClose(); }
    void openDoor(const Door& door);
    void closeDoor(const Door& door);
    void closeAll();
    virtual void showDoor(const Door& door, bool opened);

    std::vector<Door> doors;
};
