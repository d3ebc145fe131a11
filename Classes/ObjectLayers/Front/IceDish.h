#pragma once

#include "ObjectLayers/RoomView.h"

// The penguin's plate. A tuna served here is cut into the locker's clue once the player has turned away.
class IceDish : public RoomView<IceDish> {
public:
    static constexpr auto LAYER_NAME = "IceDish.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
};
