/*
 * Draws the bear and the phone from the saved progress through RightWall, and answers a tap on the
 * bear with either the medicine or the thermometer's close-up.
 */
#include "ObjectLayers/Right/Bed.h"

#include "Manager/ItemManager.h"
#include "ObjectLayers/Right/BedSheets.h"
#include "ObjectLayers/Right/RightWall.h"
#include "ObjectLayers/Right/ThermometerRed.h"

void Bed::setupObjects() {
    onTap(ObjectName::OBJ, [this] { visitPatient(); });
    opens<BedSheets>(ObjectName::PHONE);
}

void Bed::loadLayer() {
    RightWall::showPatient(*this);
    RightWall::showChargingPhone(*this);
}

void Bed::visitPatient() {
    if (isComplate(ConditionType::BED_MEDICINE_GIVEN))
        return;
    // The drug must be selected and its pack already opened. A selected but unopened pack leads to
    // the thermometer, as a tap with any other item does.
    if (isSelected(ItemType::DRUG) && isComplate(ConditionType::DRUG_OPENED))
        giveMedicine();
    else
        showNextLayer(ThermometerRed::create());
}

// The pack stays in the bar, because its empty pockets are the clue to the exit door.
void Bed::giveMedicine() {
    complate(ConditionType::BED_MEDICINE_GIVEN);
    ItemManager::getInstance().loadTexture();
    playSound(Sound::GREATE);
    ignoreInput(1);
    animate(ObjectName::ACTION_, fadeIn(1));
}
