/*
 * Lays the selected phone on the charger, and once it has been used there lets a tap on it open
 * the phone itself.
 */
#include "ObjectLayers/Right/BedSheets.h"

#include "MiniGames/SmartPhoneLayer.h"
#include "ObjectLayers/Right/RightWall.h"

void BedSheets::setupObjects() {
    onTap(ObjectName::PHONE, [this] {
        if (isSelected(ItemType::PHONE))
            addPhone();
        else if (isUse(ItemType::PHONE))
            showNextLayer(SmartPhoneLayer::create());
    });
}

void BedSheets::loadLayer() {
    RightWall::showChargingPhone(*this);
}

void BedSheets::addPhone() {
    useUp(ItemType::PHONE);
    // Two seconds cover both fades: the phone in the first, its lock screen in the next.
    ignoreInput(2);
    animate(ObjectName::PHONE, fadeIn(1));
    animate(ObjectName::BLOCK, delay(1), fadeIn(1));
    playSoundAfter(1, Sound::GREATE);
}
