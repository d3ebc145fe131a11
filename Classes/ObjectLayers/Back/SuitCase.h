/*
 * Draws the suitcase from the saved progress, as locked, open with the spanner, or open and empty,
 * and plays the opening once after the key has been used in SuitCaseHole.
 */
#pragma once

#include "ObjectLayers/Back/SuitCaseHole.h"

// The suitcase, with the spanner inside.
class SuitCase : public RoomView<SuitCase> {
public:
    static constexpr auto LAYER_NAME = "SuitCase.csb";

    void loadLayer() override {
        const bool unlocked = isUse(ItemType::KEY_SUITCASE),
                   opened = isComplate(ConditionType::SUITCASE_OPEN);
        showIf(ObjectName::OBJ, !unlocked);
        opaqueIf(ObjectName::OPEN, opened);
        showIf(ObjectName::ITEM, opened && !isGet(ItemType::SPANNER));
        openOnce(unlocked, ConditionType::SUITCASE_OPEN, [this] { open(); });
    }

private:
    void setupObjects() override {
        opens<SuitCaseHole>(ObjectName::OBJ);
        setItemEvent(ItemType::SPANNER, widget(ObjectName::ITEM));
    }

    void open() {
        playSound(Sound::DOOR_OPEN_LIGHT);
        ignoreInput(1);
        animate(ObjectName::OPEN, fadeIn(1));
        // Starts the spanner from transparent, so that it fades in over the second half of the
        // one-second opening.
        opaqueIf(ObjectName::ITEM, false);
        reveal(ObjectName::ITEM);
        animate(ObjectName::ITEM, delay(0.5f), fadeIn(0.5f));
    }
};
