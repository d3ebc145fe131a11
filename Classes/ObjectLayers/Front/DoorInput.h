#pragma once

#include "ObjectLayers/LockLayer.h"

// The exit's lock: a pack of eight pills, to be left as the sick bear left its own.
class DoorInput : public LockView<DoorInput> {
public:
    static constexpr auto LAYER_NAME = "DoorInput.csb";
    static constexpr auto CONDITION = ConditionType::DOOR_CODE_SOLVED;

    // The opacity of each pill.
    using Pills = std::array<int, 8>;
    static constexpr int SHOWN = 255, HIDDEN = 0;
    static constexpr Pills DEFAULT_VISIBLE{SHOWN, SHOWN, SHOWN, SHOWN, SHOWN, SHOWN, SHOWN, SHOWN};
    static constexpr Pills CORRECT_VISIBLE{SHOWN, HIDDEN, SHOWN, HIDDEN, SHOWN, SHOWN, HIDDEN, SHOWN};
    static inline UntilNewGame<Pills> currentVisible{DEFAULT_VISIBLE};

    // Shows the pills "1" to "8" of a picture of the pack further off: the entry so far, or the answer once
    // the lock is solved.
    static void drawOn(const NamedNodes& face) {
        const Pills& pills = faceOf<DoorInput>(currentVisible, CORRECT_VISIBLE);
        for (int index = 0; index < std::ssize(pills); ++index)
            face.showIf(numbered(index + 1), pills[index] != HIDDEN);
    }

    using ObjectLayer::close;

private:
    void setupObjects() override { setupButtons(DEFAULT_VISIBLE.size()); }
    void press(int index) override {
        currentVisible[index] = currentVisible[index] == HIDDEN ? SHOWN : HIDDEN;
    }
    void drawButton(Widget* pill, int index) override { pill->setOpacity(currentVisible[index]); }
    bool isCorrect() const override { return currentVisible == CORRECT_VISIBLE; }
    bool isArmed() const override { return isComplate(ConditionType::BED_MEDICINE_GIVEN); }

    void close() override {
        useUp(ItemType::DRUG);
        LockLayer::close();
    }
};
