#include "ObjectLayers/Left/RedDrawer.h"

#include "ObjectLayers/Left/LeftWall.h"
#include "ObjectLayers/Left/Recorder.h"
#include "ObjectLayers/Left/RedDrawerBottomInput.h"
#include "ObjectLayers/Left/RedDrawerTopInputView.h"

void RedDrawer::setupObjects() {
    opens<Recorder>(ObjectName::OBJ);
    opens<RedDrawerTopInputView>(ObjectName::BLACK);
    opens<RedDrawerBottomInput>(ObjectName::INPUT);
    onTap(ObjectName::OPEN, [this] { isTransparent(ObjectName::OPEN) ? open() : close(); });
    setItemEvent(ItemType::KETTLE, widget(ObjectName::ITEM));
    hide(ObjectName::ITEM);
}

void RedDrawer::loadLayer() {
    const bool solved = isComplate(ConditionType::RED_DRAWER_BOTTOM_SOLVED);
    const bool playing = isComplate(ConditionType::RECORDER_PLAYED);
    showIf(ObjectName::OPEN, isComplate(ConditionType::RED_DRAWER_BOTTOM_OPEN));
    showIf(ObjectName::INPUT, !solved);
    showIf(ObjectName::KETTLE, !isGet(ItemType::KETTLE) && isTransparent(ObjectName::OPEN));
    showIf(ObjectName::LEVER, LeftWall::isLeverFitted());
    showIf(ObjectName::ACTION_, playing);

    if (playing && !isShown(LeftWall::NOTES)) {
        animate(ObjectName::ACTION_, blinking(0.3f));
        danceNotes(node(LeftWall::NOTES));
    }
    openOnce(solved, ConditionType::RED_DRAWER_BOTTOM_OPEN, [this] { open(); });
}

void RedDrawer::open() {
    playSound(Sound::DOOR_CLOSE_LIGHT);
    showIf(ObjectName::ITEM, !isGet(ItemType::KETTLE));
    opaqueIf(ObjectName::OPEN, true);
    reveal(ObjectName::OPEN);
    reveal(ObjectName::KETTLE); // the open drawer covers it
}

void RedDrawer::close() {
    playSound(Sound::DOOR_CLOSE_LIGHT);
    opaqueIf(ObjectName::OPEN, false);
    hide(ObjectName::ITEM);
    showIf(ObjectName::KETTLE, !isGet(ItemType::KETTLE));
}
