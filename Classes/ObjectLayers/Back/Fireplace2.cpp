/*
 * Handles the items used on the hearth. The extinguisher sends the player back to Fireplace, which
 * plays the fire's end, and the match lights the fire again, here, once the knife is out.
 */
#include "ObjectLayers/Back/Fireplace2.h"

#include "ObjectLayers/Back/BackWall.h"

void Fireplace2::setupObjects() {
    Widget* knife = widget(ObjectName::ITEM);
    setItemEvent(ItemType::KNIFE, knife);
    knife->setTouchEnabled(isUse(ItemType::EXTINGUISHER) && !isGet(ItemType::KNIFE));
    showFire();

    setWidgetEvent(front(), [this] {
        if (isSelected(ItemType::EXTINGUISHER)) {
            useUp(ItemType::EXTINGUISHER);
            close();
        } else if (isSelected(ItemType::MATCH) && isUse(ItemType::EXTINGUISHER) && isGet(ItemType::KNIFE)) {
            relight();
        }
    });
}

void Fireplace2::showFire() {
    const bool lit = BackWall::isFireLit();
    emitIf(ObjectName::PARTICLE, lit);
    particles(ObjectName::PARTICLE)->setRemoveWhenFinished(lit);
    // Flames are loaded in full flow, and would flicker on for a moment in a cold hearth.
    showIf(ObjectName::PARTICLE, lit);
    showIf(ObjectName::IMAGE, lit);
}

void Fireplace2::relight() {
    // The fire counts as lit only after this, so showFire() has to follow it.
    useUp(ItemType::MATCH);
    ignoreInput(1);
    playSound(Sound::CUSHION);
    showFire();
    // A filled kettle already on the stand boils now; one set down later boils in
    // IhKettle::setDown().
    if (BackWall::isKettleOnHearth() && isComplate(ConditionType::KETTLE_FILLED)) {
        complate(ConditionType::KETTLE_BOILED);
        playSoundAfter(1, Sound::POT);
    }
}

void Fireplace2::close() {
    blockTouches(2);
    leave();
}
