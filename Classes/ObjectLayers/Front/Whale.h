#pragma once

#include "ObjectLayers/RoomView.h"

// The whale that lies before the exit: asleep until the alarm clock rings, and back for a song in the hunt.
class Whale : public RoomView<Whale> {
public:
    static constexpr auto LAYER_NAME = "Whale.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void sleepAction();
    void getupWhale();
    void sing();
    void setBonusGameItem(LocationType location, Widget* song);
};
