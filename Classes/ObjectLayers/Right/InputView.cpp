/*
 * Ties the cabinet's three doors to their locks. A tap shuts whatever is open, opens an unlocked
 * door or leads to the lock of a locked one. When a solved lock is popped, loadLayer() runs again,
 * sees the lock's condition and opens the door by itself, once.
 */
#include "ObjectLayers/Right/InputView.h"

#include "ObjectLayers/Right/BlueBox.h"
#include "ObjectLayers/Right/Bread.h"
#include "ObjectLayers/Right/RightWall.h"
#include "ObjectLayers/Right/TvBottomInput.h"
#include "ObjectLayers/Right/TvLeftBottomInput.h"
#include "ObjectLayers/Right/TvLeftTopInput.h"
#include "ObjectLayers/Right/TvTopBlack.h"

namespace {

constexpr float OPENING_DELAY = 0.9f;

// A lock's own condition says that it is solved. The door's `unlockedBy` is a separate one,
// completed when the door first opens by itself, and that is how openOnce() tells a new solution
// from an old one.
struct DoorLock {
    ConditionType solved;
    Ref<ObjectLayer> (*create)();
};

// The lambda captures nothing, so it converts to a plain function pointer, and locks of different
// view types fit in one array.
template <class View>
constexpr DoorLock LOCK{View::CONDITION, []() -> Ref<ObjectLayer> { return View::create(); }};

// Doors count from 1, so door 3 gets LOCKS[2], the lock of the fishing rod's door. The array must
// keep the order of the list in setupObjects(); at() throws for a number outside 1 to 3.
const DoorLock& lockOn(int doorNumber) {
    static constexpr std::array LOCKS{LOCK<TvLeftTopInput>, LOCK<TvLeftBottomInput>, LOCK<TvBottomInput>};
    return LOCKS.at(doorNumber - 1);
}

} // namespace

void InputView::setupObjects() {
    setupDoors({
        {1, ObjectName::PHONE, ItemType::PHONE, ConditionType::TV_LEFT_TOP_OPEN},
        {2, ObjectName::KEY, ItemType::KEY_DOOR, ConditionType::TV_LEFT_BOTTOM_OPEN},
        {3, ObjectName::ITEM, ItemType::FISHING_ROD, ConditionType::TV_BOTTOM_OPEN},
    });
    opens<BlueBox>(ObjectName::OPEN);
    opens<TvTopBlack>(ObjectName::BLACK);
    opens<Bread>(ObjectName::OBJ);
}

void InputView::loadLayer() {
    opaqueIf(ObjectName::OBJ, !RightWall::isLoafCut());
    opaqueIf(ObjectName::OPEN, isComplate(ConditionType::BLUE_BOX_OPEN));
    RightWall::showMatchInBox(inside(ObjectName::OPEN));
    RightWall::showBlueBoxLetters(inside(ObjectName::BOX));
    RightWall::showCabinetLocks(*this);
    RightWall::showGamesWon(*this);
    for (const Door& door : doors) {
        const bool solved = isComplate(lockOn(door.number).solved);
        openOnce(
            solved, door.unlockedBy, [this, door] { openDoor(door); }, OPENING_DELAY);
    }
}

void InputView::setupButton(Widget* hotspot, const Door& door) {
    setWidgetEvent(hotspot, [this, door] {
        // With a door open, a tap on any hotspot only shuts it, and it takes a second tap to open
        // another.
        if (!canOpen())
            closeAll();
        else if (isComplate(door.unlockedBy))
            openDoor(door);
        else
            showNextLayer(lockOn(door.number).create());
    });
}

// While the rod is shut in, its line ("close") hangs out of the flap.
void InputView::showDoor(const Door& door, bool opened) {
    Cupboard::showDoor(door, opened);
    if (door.item == ItemType::FISHING_ROD)
        showIf(ObjectName::CLOSE, !opened && !isGet(door.item));
}
