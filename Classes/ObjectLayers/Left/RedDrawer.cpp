/*
 * Shows the red chest and leads to the music box, the upper drawer's flags and the lower drawer's
 * lock. loadLayer() rebuilds the picture from shared conditions, which those closer views change,
 * and swingDoor() adds the kettle to what Compartment does with the door.
 */
#include "ObjectLayers/Left/RedDrawer.h"

#include "ObjectLayers/Left/LeftWall.h"
#include "ObjectLayers/Left/Recorder.h"
#include "ObjectLayers/Left/RedDrawerBottomInput.h"
#include "ObjectLayers/Left/RedDrawerTopInputView.h"

void RedDrawer::setupObjects() {
    opens<Recorder>(ObjectName::OBJ);
    opens<RedDrawerTopInputView>(ObjectName::BLACK);
    opens<RedDrawerBottomInput>(ObjectName::INPUT);
    setupDoor({Sound::DOOR_CLOSE_LIGHT}, {{ObjectName::ITEM, ItemType::KETTLE}});
}

void RedDrawer::loadLayer() {
    const bool solved = isComplate(ConditionType::RED_DRAWER_BOTTOM_SOLVED);
    // Recorder::rotate() completes this at the first turn of the crank in the bonus stage.
    const bool playing = isComplate(ConditionType::RECORDER_PLAYED);
    loadDoor(solved, ConditionType::RED_DRAWER_BOTTOM_OPEN);
    showIf(ObjectName::INPUT, !solved);
    showIf(ObjectName::KETTLE, !isGet(ItemType::KETTLE) && isShut());
    // Recorder::loadLayer() asks the same question, so the chest and the close view agree about
    // the crank.
    showIf(ObjectName::LEVER, LeftWall::isLeverFitted());
    showIf(ObjectName::ACTION_, playing);
    LeftWall::showChestLocks(*this);

    if (playing && !isShown(NOTES)) {
        animate(ObjectName::ACTION_, blinking(0.3f));
        danceNotes(node(NOTES));
    }
}

// "kettle" is seen through the glass. The open drawer covers it.
void RedDrawer::swingDoor(bool opened) {
    Compartment::swingDoor(opened);
    showIf(ObjectName::KETTLE, opened || !isGet(ItemType::KETTLE));
}
