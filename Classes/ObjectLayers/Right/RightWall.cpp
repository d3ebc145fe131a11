#include "ObjectLayers/Right/RightWall.h"

#include "ObjectLayers/Right/TvBottomInput.h"
#include "ObjectLayers/Right/TvLeftBottomInput.h"
#include "ObjectLayers/Right/TvLeftTopInput.h"

void RightWall::showCabinetLocks(const NamedNodes& view) {
    TvLeftTopInput::drawOn(view.inside(CABINET_EGGS));
    TvLeftBottomInput::drawOn(view.inside(CABINET_DIALS));
    TvBottomInput::drawOn(view.inside(CABINET_RINGS));
}
