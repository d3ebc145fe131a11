#include "ObjectLayers/Front/IceDish.h"

#include "ObjectLayers/Front/FrontWall.h"

void IceDish::setupObjects() {
    onUse(front(), {ItemType::MAGURO, ItemType::MAGURO_2}, [this] {
        animate(numbered(1), fadeIn(1));
        playSound(Sound::GREATE);
        ignoreInput(1);
        useUp(selectedItem());
    });
}

void IceDish::loadLayer() {
    opaqueIf(numbered(1), FrontWall::isTunaWhole());
    opaqueIf(numbered(2), FrontWall::isTunaCut());
}
