#pragma once

#include "ObjectLayers/Right/Art.h"
#include "ObjectLayers/Right/Bed.h"
#include "ObjectLayers/Right/RightWall.h"

// The bed, and the picture above it.
class BedView : public RoomView<BedView> {
public:
    static constexpr auto LAYER_NAME = "BedView.csb";

    void loadLayer() override {
        RightWall::showPatient(*this);
        showIf(ObjectName::OBJ, isUse(ItemType::PHONE));
        RightWall::showPhoneScreen(inside(ObjectName::OBJ));
        RightWall::showGamesWon(*this); // the cupboard stands at the edge of the picture
    }

private:
    void setupObjects() override {
        opens<Bed>(ObjectName::BED);
        opens<Art>(ObjectName::IMAGE);
    }
};
