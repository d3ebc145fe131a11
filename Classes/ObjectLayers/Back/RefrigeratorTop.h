#pragma once

#include "ObjectLayers/Compartment.h"

// The freezer. It holds the ice mould and the banana, and freezes the mould once that has been filled.
class RefrigeratorTop : public RoomView<RefrigeratorTop, Compartment> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorTop.csb";
    static constexpr auto AD_PANEL = AdPanel::REFRIGERATOR_TOP;

    void loadLayer() override;

private:
    void setupObjects() override;
    void tapDoor() override;
    // Whether a tap on the door puts the mould in to freeze.
    bool canFrozen() const;
    // Freezes it and hands it back.
    void addItem();
};
