/*
 * Sorts taps in the corner by the stage of the game: the bear and the dolphin each lead to one
 * view in the main game and another in the hunt. loadLayer() redraws them from the game's
 * conditions, and splash() leaves the dolphin transparent, which the dolphin's own tap then reads
 * as the sign to go under water.
 */
#include "ObjectLayers/Back/BeerFishingView.h"

#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/Back/BeerFishing.h"
#include "ObjectLayers/Back/BeerFishing2.h"
#include "ObjectLayers/Back/Black.h"
#include "ObjectLayers/Back/Bucket.h"
#include "ObjectLayers/Back/Dolphin.h"
#include "ObjectLayers/Back/UnderWater.h"

namespace {

constexpr auto DOLPHIN = ObjectName::OBJ, NET = ObjectName::SCREW;
constexpr auto BARE_LINE = ObjectName::ROPE, BAITED_LINE = ObjectName::IMAGE;

} // namespace

void BeerFishingView::setupObjects() {
    emitIf(ObjectName::PARTICLE, false);
    opens<Black>(ObjectName::INPUT);
    opens<Bucket>(ObjectName::FISH);
    BackWall::splashBucket(inside(ObjectName::ITEM));
    onTap(ObjectName::BEER, [] {
        if (BackWall::isBearHungry() || BackWall::isRodLeftBehind())
            showNextLayer(BeerFishing2::create());
        else if (!isBonusStage())
            showNextLayer(BeerFishing::create());
    });
    onTap(DOLPHIN, [this] {
        if (isBonusStage())
            showNextLayer(Dolphin::create());
        else if (isOpaque(DOLPHIN))
            splash();
        else
            showNextLayer(UnderWater::create());
    });
}

void BeerFishingView::loadLayer() {
    BackWall::showLockerWedges(*this);
    const bool hunt = isBonusStage(), baited = isUse(ItemType::BOND);
    // Made transparent, not hidden, so that this widget still takes the tap that opens
    // BeerFishing2 in the hunt.
    opaqueIf(ObjectName::BEER, !hunt);
    showIf(BARE_LINE, !baited);
    showIf(BAITED_LINE, baited && !hunt);
    BackWall::showBearWaiting(inside(BAITED_LINE));
    showIf(numbered(ObjectName::BEER, 2), BackWall::isBearHungry());
    showIf(numbered(ObjectName::ITEM, 2), BackWall::isRodLeftBehind());

    opaqueIf(ObjectName::FISH, isComplate(ConditionType::FISH_CAUGHT));
    showIf(ObjectName::ITEM, BackWall::isMagnetInBucket());

    const bool freed = isComplate(ConditionType::DOLPHIN_KNIFE_USED);
    showIf(DOLPHIN, !freed);
    showIf(NET, hunt && !freed);
}

void BeerFishingView::splash() {
    playSound(Sound::DOLPHIN);
    widget(DOLPHIN)->setTouchEnabled(false);
    animate(DOLPHIN, fadeOut(0.5f));
    // Half a second, as long as the fade, passes before the dolphin takes taps again, so the next
    // one finds it transparent.
    animate(ObjectName::PARTICLE, repeatForever(sequence(delay(0.5f), [this] {
                widget(DOLPHIN)->setTouchEnabled(true);
                emitIf(ObjectName::PARTICLE, true);
            })));
}
