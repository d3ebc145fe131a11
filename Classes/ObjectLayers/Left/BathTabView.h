#pragma once

#include "ObjectLayers/Left/BathTab.h"
#include "ObjectLayers/Left/BathTabIceBerg.h"
#include "ObjectLayers/Left/LeftWall.h"
#include "ObjectLayers/Meter.h"
#include "ObjectLayers/RoomView.h"

// The bathtub with the tuna in it, its gauge, and the window that looks out on the iceberg.
class BathTabView : public RoomView<BathTabView> {
public:
    static constexpr auto LAYER_NAME = "BathTabView.csb";

    void loadLayer() override {
        LeftWall::showBoat(*this);
        showIf(ObjectName::MAGURO, LeftWall::isTunaInBath());
    }

private:
    void setupObjects() override {
        opens<Meter>(ObjectName::OBJ, Meter::READS_3);
        opens<BathTabIceBerg>(ObjectName::WINDOW);
        opens<BathTab>(ObjectName::WATER);
        floatDecorations(front(), ObjectName::OBJ, 15, 50);
    }
};
