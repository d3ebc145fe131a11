/*
 * Leaves the drawing of the hearth, the fridge locks and the mantel lock to BackWall, handing it
 * this view on each load, and itself wires two hotspots to the refrigerator and the fireplace.
 */
#pragma once

#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/Back/Fireplace.h"
#include "ObjectLayers/Back/Refrigerator.h"

// The fireplace and the refrigerator, side by side.
class RefrigeratorView : public RoomView<RefrigeratorView> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorView.csb";
    static constexpr auto AD_PANEL = AdPanel::REFRIGERATOR_VIEW;

    void loadLayer() override {
        BackWall::showHearth(*this);
        BackWall::showFridgeLocks(*this);
        BackWall::showMantelLock(*this);
    }

private:
    void setupObjects() override {
        opens<Refrigerator>(ObjectName::OBJ);
        opens<Fireplace>(ObjectName::FIRE);
    }
};
