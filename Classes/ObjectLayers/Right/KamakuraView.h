/*
 * Shows the hut from nearby, with its lever and door drawn by RightWall from saved progress, and
 * leads on to its inside, its flag and its gauge.
 */
#pragma once

#include "ObjectLayers/Meter.h"
#include "ObjectLayers/Right/Kamakura.h"
#include "ObjectLayers/Right/KamakuraFlag.h"
#include "ObjectLayers/Right/RightWall.h"

// The snow hut in its corner, with its flag and its gauge.
class KamakuraView : public RoomView<KamakuraView> {
public:
    static constexpr auto LAYER_NAME = "KamakuraView.csb";

    void loadLayer() override {
        RightWall::showHutLever(*this);
        RightWall::showHutDoor(*this);
    }

private:
    void setupObjects() override {
        opens<Kamakura>(ObjectName::OPEN);
        opens<KamakuraFlag>(ObjectName::WINDOW);
        // The reading is copied into the tap's callback and handed to Meter::create() there.
        opens<Meter>(ObjectName::OBJ, Meter::READS_0);
        floatDecorations(front(), ObjectName::OBJ, 15, 80);
    }
};
