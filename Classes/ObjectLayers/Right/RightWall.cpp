/*
 * Draws the rosettes and the three lock faces on whichever view is passed in. Having the bodies
 * here keeps the lock headers out of RightWall.h.
 */
#include "ObjectLayers/Right/RightWall.h"

#include "ObjectLayers/Right/TvBottomInput.h"
#include "ObjectLayers/Right/TvLeftBottomInput.h"
#include "ObjectLayers/Right/TvLeftTopInput.h"

void RightWall::showGamesWon(const NamedNodes& view) {
    view.showIf("won1", isComplate(ConditionType::MINI_GAME_1_CLEARED));
    view.showIf("won2", isComplate(ConditionType::MINI_GAME_2_CLEARED));
}

void RightWall::showCabinetLocks(const NamedNodes& view) {
    TvLeftTopInput::drawOn(view.inside(CABINET_EGGS));
    TvLeftBottomInput::drawOn(view.inside(CABINET_DIALS));
    TvBottomInput::drawOn(view.inside(CABINET_RINGS));
}
