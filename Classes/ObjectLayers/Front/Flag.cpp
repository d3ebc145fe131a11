#include "ObjectLayers/Front/Flag.h"

#include "ObjectLayers/Balloons.h"
#include "ObjectLayers/Front/FrontWall.h"
#include "ObjectLayers/Front/PoleBeer.h"

void Flag::setupObjects() {
    // "obj" is the snow and ice on the pole, and goes on taking the taps after the shot.
    opaqueIf(ObjectName::OBJ, !isUse(ItemType::GOLF_CLUB));
    showIf(ObjectName::BEER, FrontWall::isPoleHeld());
    if (FrontWall::isPoleHeld())
        opens<PoleBeer>(ObjectName::OBJ);
    else
        opens<Balloon1Yellow>(ObjectName::OBJ);
    floatDecorations(front(), ObjectName::OBJ, 15, 50);
}
