/*
 * Moves the kettle between the item bar and the hearth. Set down filled over a relit fire, it
 * boils and comes back by itself; otherwise it stays until it is tapped.
 */
#include "ObjectLayers/Back/IhKettle.h"

#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "ObjectLayers/Back/BackWall.h"

void IhKettle::setupObjects() {
    setupKettle();
    setupParticle();
    scheduleUpdate();
}

void IhKettle::setupKettle() {
    opaqueIf(ObjectName::KETTLE, BackWall::isKettleOnHearth());
    onTap(ObjectName::KETTLE, [this] {
        // A boiled kettle cannot be set down again.
        if (isSelected(ItemType::KETTLE) && !isComplate(ConditionType::KETTLE_BOILED))
            setDown();
        else if (BackWall::isKettleOnHearth())
            showItemViewLayer(0);
    });
}

void IhKettle::setupParticle() {
    emitIf(ObjectName::STEAM, BackWall::isKettleSteaming());
}

void IhKettle::update(float) {
    // Checked each frame, so the steam goes as soon as the kettle has faded out.
    showIf(ObjectName::STEAM, !isTransparent(ObjectName::KETTLE));
}

void IhKettle::setDown() {
    playSound(Sound::GREATE);
    ignoreInput(0.5f);
    ItemManager::getInstance().setVisible(ItemType::KETTLE, false);
    DataManager::getInstance().saveKettleIroriFlg(true);
    animate(ObjectName::KETTLE, fadeIn(0.5f));
    if (isUse(ItemType::MATCH) && isComplate(ConditionType::KETTLE_FILLED))
        boil();
}

void IhKettle::boil() {
    blockTouches(3.5f);
    complate(ConditionType::KETTLE_BOILED);
    playSoundAfter(1, Sound::POT);
    // Steam runs from 1 s to 3 s; then the kettle fades for 0.2 s and is back at 3.2 s, before
    // touches return at 3.5 s.
    after(1, [this] { emitIf(ObjectName::STEAM, true); });
    after(3, [this] { emitIf(ObjectName::STEAM, false); });
    showItemViewLayer(3);
}

void IhKettle::showItemViewLayer(float wait) {
    constexpr float FADE_SECONDS = 0.2f;
    // Cleared at once, not after the wait, so the kettle does not stay on the hearth if the player
    // leaves meanwhile.
    DataManager::getInstance().saveKettleIroriFlg(false);
    animate(ObjectName::KETTLE, delay(wait), fadeOut(FADE_SECONDS));
    // On the scene, since the player may have left this view by then.
    SceneManager::after(wait + FADE_SECONDS,
                        [] { ItemManager::getInstance().setVisible(ItemType::KETTLE, true); });
    handBack(ItemType::KETTLE, wait + FADE_SECONDS);
}
