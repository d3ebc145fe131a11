/*
 * Shows the upper drawer with its flags as they stand. A tap on a flag opens the lock for that
 * flag until the lock is solved, after which the drawer itself can be used.
 */
#include "ObjectLayers/Left/RedDrawerTopInputView.h"

#include "ObjectLayers/Left/LeftWall.h"
#include "ObjectLayers/Left/RedDrawerBottomInput.h"
#include "ObjectLayers/Left/RedDrawerTopInput.h"

namespace {

using Lock = RedDrawerTopInput;

// They are also the panel's hotspot.
std::string outerStripes(int index) {
    return numbered(ObjectName::TOUCH, index + 1);
}

} // namespace

void RedDrawerTopInputView::setupObjects() {
    for (int index = 0; index < Lock::PANEL_COUNT; ++index) {
        onTap(outerStripes(index), [index] {
            // Asked at each tap, because the lock can be solved after this handler is wired.
            if (!isComplate(Lock::CONDITION))
                showNextLayer(Lock::createWithIndex(index));
        });
    }
    setupDoor({Sound::DOOR_OPEN_LIGHT, Sound::DOOR_CLOSE_LIGHT},
              {{ObjectName::ITEM, ItemType::KEY_SUITCASE}});
}

void RedDrawerTopInputView::loadLayer() {
    const bool solved = isComplate(Lock::CONDITION);
    loadDoor(solved, ConditionType::RED_DRAWER_TOP_OPEN);

    Lock::drawOn(*this);
    // The slices are also named from "1", like the middle stripes, so they are looked up inside
    // their own parent.
    RedDrawerBottomInput::drawOn(inside(LeftWall::CHEST_SLICES));
    showIf(ObjectName::LEVER, LeftWall::isLeverFitted());
}
