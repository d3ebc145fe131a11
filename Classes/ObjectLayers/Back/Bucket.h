#pragma once

#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/RoomView.h"

// The bucket beside the fishing bear. The magnet comes up with the catch.
class Bucket : public RoomView<Bucket> {
public:
    static constexpr auto LAYER_NAME = "Bucket.csb";

    void loadLayer() override {
        showIf(ObjectName::FISH, isComplate(ConditionType::FISH_CAUGHT));
        showIf(ObjectName::ITEM, BackWall::isMagnetInBucket());
    }

private:
    void setupObjects() override { setItemEvent(ItemType::MAGNET, widget(ObjectName::ITEM)); }
};
