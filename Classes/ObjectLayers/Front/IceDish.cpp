/*
 * Takes either stage's tuna onto the plate and shows it whole or cut as FrontWall reports.
 */
#include "ObjectLayers/Front/IceDish.h"

#include "ObjectLayers/Front/FrontWall.h"

void IceDish::setupObjects() {
    onUse(front(), {ItemType::MAGURO, ItemType::MAGURO_2}, [this] { putSelectedItem(numbered(1)); });
}

void IceDish::loadLayer() {
    opaqueIf(numbered(1), FrontWall::isTunaWhole());
    opaqueIf(numbered(2), FrontWall::isTunaCut());
}
