/*
 * Opens the closer views of the tuna and the boat, and shows both by the state that LeftWall
 * reports.
 */
#include "ObjectLayers/Left/BathTab.h"

#include "ObjectLayers/Left/BathTabBoat.h"
#include "ObjectLayers/Left/BathTabMaguro.h"
#include "ObjectLayers/Left/LeftWall.h"

namespace {

constexpr auto TUNA = "1", SPLASH = "2";

} // namespace

void BathTab::setupObjects() {
    opens<BathTabMaguro>(ObjectName::MAGURO);
    opens<BathTabBoat>(ObjectName::BOAT);
    if (LeftWall::isTunaInBath())
        animate(SPLASH, twinkling());
}

void BathTab::loadLayer() {
    // The three pictures share one condition, so the way into the closer view goes when the tuna
    // does.
    for (Name part : {ObjectName::MAGURO, TUNA, SPLASH})
        showIf(part, LeftWall::isTunaInBath());
    LeftWall::showBoat(*this);
}
