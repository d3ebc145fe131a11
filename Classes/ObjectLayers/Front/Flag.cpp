#include "ObjectLayers/Front/Flag.h"

#include "ObjectLayers/Balloons.h"
#include "ObjectLayers/Front/FrontWall.h"
#include "ObjectLayers/Front/PoleBeer.h"

void Flag::setupObjects() {
    // "obj" is the flag's tap area, and goes on taking the taps after the shot; "ice" is the snow on the pole
    // and the bear frozen at its foot, which the shot frees.
    opaqueIf(ObjectName::OBJ, !isUse(ItemType::GOLF_CLUB));
    opaqueIf(ObjectName::ICE, !isUse(ItemType::GOLF_CLUB));
    showIf(ObjectName::BEER, FrontWall::isPoleHeld());
    if (FrontWall::isPoleHeld())
        opens<PoleBeer>(ObjectName::OBJ);
    else
        opens<Balloon1Yellow>(ObjectName::OBJ);
    floatDecorations(front(), ObjectName::OBJ, 15, 50);
}
