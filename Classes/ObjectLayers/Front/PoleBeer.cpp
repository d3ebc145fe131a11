/*
 * Opens the yellow balloon's view and keeps the view's balloon decorations floating.
 */
#include "ObjectLayers/Front/PoleBeer.h"

#include "ObjectLayers/Balloons.h"

void PoleBeer::setupObjects() {
    opens<Balloon1Yellow>(ObjectName::OBJ);
    floatDecorations(front(), ObjectName::OBJ, 15, 50);
}
