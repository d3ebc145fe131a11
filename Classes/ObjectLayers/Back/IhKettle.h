#pragma once

#include "ObjectLayers/RoomView.h"

// The kettle's stand on the hearth. While the kettle stands here, its slot in the item bar is hidden.
class IhKettle : public RoomView<IhKettle> {
public:
    static constexpr auto LAYER_NAME = "IhKettle.csb";

    void update(float seconds) override;

private:
    void setupObjects() override;
    void setupKettle();
    void setupParticle();
    void setDown();
    void boil();
    // Gives the kettle back after a wait.
    void showItemViewLayer(float wait);
};
