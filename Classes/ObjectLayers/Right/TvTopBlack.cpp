/*
 * Sets up a cupboard of two doors, giving each its item and the won game that unlocks it; a touch
 * then either toggles the door or, while it is locked, shows a picture for as long as the finger
 * is down.
 */
#include "ObjectLayers/Right/TvTopBlack.h"

#include "ObjectLayers/Right/RightWall.h"

void TvTopBlack::setupObjects() {
    setupDoors({
        {1, "item1", ItemType::BOND, ConditionType::MINI_GAME_1_CLEARED},
        {2, "item2", ItemType::GOGGLES, ConditionType::MINI_GAME_2_CLEARED},
    });
}

void TvTopBlack::loadLayer() {
    showIf(ObjectName::OPEN, isComplate(ConditionType::BLUE_BOX_OPEN));
    RightWall::showMatchInBox(inside(ObjectName::OPEN));
    RightWall::showBlueBoxLetters(inside(ObjectName::BOX));
    RightWall::showGamesWon(*this);
}

// These doors answer as the finger comes down. A locked one shows its padlock until the finger lifts.
void TvTopBlack::setupButton(Widget* hotspot, const Door& door) {
    // The door is copied into the handler, because the reference need not outlive this call.
    hotspot->setTouchHandler([this, door](TouchPhase phase) {
        const bool down = phase == TouchPhase::Began;
        if (!isComplate(door.unlockedBy))
            showIf(numbered(ObjectName::OPEN, door.number), down || phase == TouchPhase::Moved);
        else if (down)
            isOpen(door) ? closeDoor(door) : openDoor(door);
    });
}
