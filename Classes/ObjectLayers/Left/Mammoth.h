#pragma once

#include "ObjectLayers/RoomView.h"

// The ice cave: the mammoth in its block, and a toy bulldozer. In the hunt the mammoth dances to the music
// box.
class Mammoth : public RoomView<Mammoth> {
public:
    static constexpr auto LAYER_NAME = "Mammoth.csb";

    static bool isFrozen() { return !isComplate(ConditionType::MAMMOTH_ICE_BROKEN); }

    void loadLayer() override;

private:
    void setupObjects() override;
    void dance();
    void setBonusGameItem(LocationType location, Widget* frame);
};
