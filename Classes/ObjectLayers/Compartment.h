#pragma once

#include "ObjectLayers/RoomView.h"

// A view with a door or a drawer that, once its lock is solved, opens and shuts at a tap. The door is the
// child "open", opaque while it is open and an unseen hotspot while it is shut, as every visit finds it.
class Compartment : public ObjectLayer {
public:
    using ObjectLayer::close;

protected:
    struct Sounds {
        const char* opening;
        const char* shutting = opening;
        float factor = 1;
    };
    struct Content {
        Name pickUp;
        ItemType item;
    };

    // Wires the door, and the pick-ups that lie behind it.
    void setupDoor(Sounds made, std::vector<Content> stored = {});
    // For loadLayer(). The first time that `solved` holds, completes `opened` and lets the door swing open.
    void loadDoor(bool solved, ConditionType opened);

    virtual void tapDoor() { isShut() ? open() : close(); }
    bool isShut() const { return isTransparent(ObjectName::OPEN); }
    void open() { swingDoor(true); }
    void close() { swingDoor(false); }
    virtual void swingDoor(bool opened);

private:
    Sounds sounds{};
    std::vector<Content> contents;
};
