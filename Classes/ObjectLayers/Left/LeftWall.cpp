/*
 * Has each of the chest's two locks draw its own state on its named part of the given view.
 */
#include "ObjectLayers/Left/LeftWall.h"

#include "ObjectLayers/Left/RedDrawerBottomInput.h"
#include "ObjectLayers/Left/RedDrawerTopInput.h"

void LeftWall::showChestLocks(const NamedNodes& view) {
    RedDrawerTopInput::drawOn(view.inside(CHEST_FLAGS));
    RedDrawerBottomInput::drawOn(view.inside(CHEST_SLICES));
}
