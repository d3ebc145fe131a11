#pragma once

#include "ObjectLayers/RoomView.h"

// Looking into the bath: the toy boat and the tuna.
class BathTab : public RoomView<BathTab> {
public:
    static constexpr auto LAYER_NAME = "BathTab.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
};
