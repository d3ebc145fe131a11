#pragma once

#include "ObjectLayers/RoomView.h"

// The freezer. It holds the ice mould and the banana, and freezes the mould once that has been filled.
class RefrigeratorTop : public RoomView<RefrigeratorTop> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorTop.csb";
    static constexpr auto AD_PANEL = AdPanel::REFRIGERATOR_TOP;

    void loadLayer() override;
    using ObjectLayer::close;

private:
    void setupObjects() override;
    void open();
    void close();
    // Whether a tap on the door puts the mould in to freeze.
    bool canFrozen() const;
    // Freezes it and hands it back.
    void addItem();
};
