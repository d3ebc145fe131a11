#pragma once

#include "ObjectLayers/RoomView.h"

// The thawed mammoth, with the medicine on its head.
class MammothHead : public RoomView<MammothHead> {
public:
    static constexpr auto LAYER_NAME = "MammothHead.csb";

private:
    void setupObjects() override { setItemEvent(ItemType::DRUG, widget(ObjectName::ITEM)); }
};
