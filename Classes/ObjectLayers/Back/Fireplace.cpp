/*
 * Shows the fireplace from outside and plays the two changes that are made elsewhere but seen
 * here: the doors opening once their lock is solved, and the fire dying once the extinguisher has
 * been used in Fireplace2. loadLayer() first draws the state before such a change, then starts it
 * through openOnce().
 */
#include "ObjectLayers/Back/Fireplace.h"

#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/Back/Fireplace2.h"
#include "ObjectLayers/Back/FireplaceInput.h"
#include "ObjectLayers/Back/IhKettle.h"
#include "ObjectLayers/Back/WindowInput.h"
#include "ObjectLayers/Meter.h"

namespace {

constexpr auto SHUT_DOORS = ObjectName::IMAGE, KNIFE = ObjectName::ITEM,
               KNIFE_BEHIND_GLASS = ObjectName::CLOSE;
// The still picture behind the flames.
constexpr auto EMBERS = "embers";

} // namespace

void Fireplace::setupObjects() {
    opens<Meter>(ObjectName::OBJ, Meter::READS_3);
    opens<FireplaceInput>(ObjectName::INPUT);
    opens<WindowInput>(ObjectName::WINDOW);
    opens<IhKettle>(ObjectName::KETTLE);
    // OPEN is the picture of the open doors: while it is transparent a tap opens them, and once it
    // is opaque a tap goes inside.
    onTap(ObjectName::OPEN,
          [this] { isTransparent(ObjectName::OPEN) ? open() : showNextLayer(Fireplace2::create()); });
}

void Fireplace::loadLayer() {
    BackWall::showMantelLock(*this);
    opaqueIf(ObjectName::KETTLE, BackWall::isKettleOnHearth());
    emitIf(ObjectName::STEAM, BackWall::isKettleSteaming());
    showIf(ObjectName::STEAM, BackWall::isKettleSteaming());

    const bool solved = isComplate(ConditionType::FIREPLACE_SOLVED);
    showIf(ObjectName::OPEN, solved);
    showIf(ObjectName::INPUT, !solved);

    // Here the flames outlast the extinguisher's use until fire() has been seen.
    showFire(!isComplate(ConditionType::FIRE_EXTINGUISHED) || isUse(ItemType::MATCH));
    emitIf(ObjectName::SMOKE, false);
    const bool knifeInside = !isGet(ItemType::KNIFE);
    // The knife has two pictures, one behind the shut glass and one for open doors; OPEN's opacity
    // picks between them, and neither shows once the knife is taken.
    showIf(KNIFE_BEHIND_GLASS, knifeInside && isTransparent(ObjectName::OPEN));
    showIf(KNIFE, knifeInside && isOpaque(ObjectName::OPEN));

    openOnce(isUse(ItemType::EXTINGUISHER), ConditionType::FIRE_EXTINGUISHED, [this] { fire(); });
    openOnce(solved, ConditionType::FIREPLACE_OPEN, [this] { open(); });
}

void Fireplace::open() {
    playSound(Sound::DOOR_OPEN_LIGHT);
    opaqueIf(ObjectName::OPEN, true);
    hide(SHUT_DOORS);
    hide(KNIFE_BEHIND_GLASS);
    showIf(KNIFE, !isGet(ItemType::KNIFE));
}

void Fireplace::showFire(bool burning) {
    showIf(ObjectName::FIRE, burning);
    showIf(EMBERS, burning);
}

void Fireplace::fire() {
    useUp(ItemType::EXTINGUISHER);
    // Smoke starts at 1 s, the flames go at 1.5 s and the sound comes at 3.5 s, all inside these 4
    // s without input.
    ignoreInput(4);
    animate(ObjectName::ACTION_, flash(1, 2, 1));
    after(1, [this] {
        emitIf(ObjectName::SMOKE, true);
        particles(ObjectName::SMOKE)->setRemoveWhenFinished(true);
    });
    after(1.5f, [this] {
        showFire(false);
        reveal(KNIFE);
    });
    playSoundAfter(3.5f, Sound::GREATE);
}
