#pragma once

#include "ObjectLayers/RoomView.h"

// The hungry penguin on its chair, with its plate and the stacks of ice.
class Chair : public RoomView<Chair> {
public:
    static constexpr auto LAYER_NAME = "Chair.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void setBonusGameItem(LocationType location, Widget* penguin);
};
