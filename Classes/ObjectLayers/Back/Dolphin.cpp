/*
 * Answers a tap on the netted dolphin: with the knife selected it is freed and found, otherwise it
 * cries.
 */
#include "ObjectLayers/Back/Dolphin.h"

void Dolphin::setupObjects() {
    showIf(ObjectName::OBJ, isHiding(LocationType::DOLPHIN));
    onTap(ObjectName::OBJ, [this] { isSelected(ItemType::KNIFE_2) ? cutFree() : cry(); });
}

void Dolphin::cutFree() {
    playSound(Sound::KNIFE);
    touchBlock(1);
    // Touch stays off from here, so a second tap cannot free the dolphin twice.
    widget(ObjectName::OBJ)->setTouchEnabled(false);
    animate(ObjectName::OBJ, fadeOut(1), [] {
        complate(ConditionType::DOLPHIN_KNIFE_USED);
        // The knife goes with the second of its two jobs.
        if (isComplate(ConditionType::BONUS_BREAD_CUT))
            useUp(ItemType::KNIFE_2);
        findAnimal(LocationType::DOLPHIN);
    });
}

void Dolphin::cry() {
    playSound(Sound::DOLPHIN);
    // Spaces the cries at least 0.2 s apart.
    widget(ObjectName::OBJ)->setTouchEnabled(false);
    after(0.2f, [this] { widget(ObjectName::OBJ)->setTouchEnabled(true); });
}
