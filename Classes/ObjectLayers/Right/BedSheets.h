#pragma once

#include "ObjectLayers/RoomView.h"

// The charger on the sheets. The phone works once it lies here.
class BedSheets : public RoomView<BedSheets> {
public:
    static constexpr auto LAYER_NAME = "BedSheets.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void addPhone();
};
