/*
 * Runs the door to the ice cave, where the opacity of "open" records whether the door stands open
 * in this view. A tap leads to the keyhole, opens the door or enters the cave, in that order of
 * progress. loadLayer() plays the first opening once the key is used, open() handles later visits,
 * and both rely on showCave() for what is seen behind the door.
 */
#include "ObjectLayers/Left/SweaterDoor.h"

#include "ObjectLayers/Left/Hanger.h"
#include "ObjectLayers/Left/LeftWall.h"
#include "ObjectLayers/Left/Mammoth.h"
#include "ObjectLayers/Left/SweaterDoorHole.h"
#include "ObjectLayers/Meter.h"

// "ice" is the hanger with its icicles, and "obj" the frozen mammoth seen through the doorway.

namespace {

constexpr auto DANCING = "dancing";

} // namespace

void SweaterDoor::setupObjects() {
    opens<Meter>(ObjectName::RIGHT, Meter::READS_3);
    opens<Hanger>(ObjectName::ICE);
    onTap(ObjectName::OPEN, [this] {
        if (LeftWall::isBoatWound() && !isUse(ItemType::KEY_DOOR))
            showNextLayer(SweaterDoorHole::create());
        else if (isTransparent(ObjectName::OPEN))
            open();
        else if (isOpaque(ObjectName::OPEN))
            showNextLayer(Mammoth::create());
    });
}

void SweaterDoor::loadLayer() {
    const bool bare = LeftWall::isBoatWound();
    showIf(ObjectName::SWEATER, !bare);
    showIf(ObjectName::YARN, !bare);
    showIf(ObjectName::ICE, bare && isTransparent(ObjectName::OPEN));
    // Visible even while transparent, since the shut door is tapped through this node.
    showIf(ObjectName::OPEN, bare);
    showCave(isOpaque(ObjectName::OPEN));

    openOnce(isUse(ItemType::KEY_DOOR), ConditionType::SWEATER_DOOR_UNLOCKED, [this] {
        playSound(Sound::DOOR_OPEN_OLD);
        hide(ObjectName::ICE);
        reveal(ObjectName::OPEN);
        animate(ObjectName::OPEN, fadeIn(2));
        animate(ObjectName::OBJ, fadeIn(2));
    });
}

// On every later visit the door is found shut, and opens at a tap.
void SweaterDoor::open() {
    playSound(Sound::DOOR_OPEN);
    // The state is passed in because "open" is not opaque yet. Once it is, a later loadLayer()
    // reads the door as open and keeps the cave in view.
    showCave(true);
    hide(ObjectName::ICE);
    opaqueIf(ObjectName::OPEN, true);
    reveal(ObjectName::OPEN);
}

void SweaterDoor::showCave(bool doorOpen) {
    opaqueIf(ObjectName::OBJ, doorOpen && Mammoth::isFrozen());
    Mammoth::showFreed(*this, doorOpen);
    showIf(DANCING, doorOpen && Mammoth::isDancing());
    // The opposite flag: the dancer is seen either whole in the doorway or under the shut door.
    Mammoth::showWaiting(*this, !doorOpen);
}
