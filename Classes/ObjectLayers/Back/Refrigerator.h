/*
 * Leads from the refrigerator's front to its upper or lower compartment. Each load redraws what
 * other views have left on it: both door locks and the wedges of the black locker.
 */
#pragma once

#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/Back/RefrigeratorBottom.h"
#include "ObjectLayers/Back/RefrigeratorTop.h"

// The refrigerator with its two doors.
class Refrigerator : public RoomView<Refrigerator> {
public:
    static constexpr auto LAYER_NAME = "Refrigerator.csb";
    static constexpr auto AD_PANEL = AdPanel::REFRIGERATOR;

    void loadLayer() override {
        BackWall::showFridgeLocks(*this);
        BackWall::showLockerWedges(*this);
    }

private:
    void setupObjects() override {
        opens<RefrigeratorTop>(ObjectName::TOP);
        opens<RefrigeratorBottom>(ObjectName::BOTTOM);
    }
};
