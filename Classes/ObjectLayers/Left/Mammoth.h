#pragma once

#include "ObjectLayers/RoomView.h"

// The ice cave: the mammoth in its block, and a toy bulldozer. In the hunt the mammoth dances to the music
// box.
class Mammoth : public RoomView<Mammoth> {
public:
    static constexpr auto LAYER_NAME = "Mammoth.csb";

    static bool isFrozen() { return !isComplate(ConditionType::MAMMOTH_ICE_BROKEN); }
    // In the hunt it is found dancing once the music box has played.
    static bool isDancing();
    // The mammoth out of its block ("image") during the escape, and the medicine on its head ("top") until it
    // is taken; in this cave or wherever the cave is seen from, while it is in sight.
    static void showFreed(const NamedNodes& view, bool inSight = true);
    // While it dances behind a door drawn shut: its trunk, tusks and fringe under the door ("bonus"), with
    // the tune's notes rising beside them.
    static void showWaiting(const NamedNodes& view, bool inSight = true);

    void loadLayer() override;

private:
    void setupObjects() override;
    void dance();
    void setBonusGameItem(LocationType location, Widget* frame);
};
