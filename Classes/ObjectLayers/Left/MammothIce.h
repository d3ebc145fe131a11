#pragma once

#include "ObjectLayers/RoomView.h"

// The mammoth's block from close by, which the pick cracks.
class MammothIce : public RoomView<MammothIce> {
public:
    static constexpr auto LAYER_NAME = "MammothIce.csb";

    using ObjectLayer::close;

private:
    void setupObjects() override {
        onUse(front(), {ItemType::PICKEL}, [this] {
            front()->setTouchEnabled(false); // one blow is enough
            animate(ObjectName::ACTION_, fadeIn(1), [this] { close(); });
        });
    }

    void close() {
        blockTouches(2);
        after(1, [] {
            complate(ConditionType::MAMMOTH_ICE_BROKEN);
            // The exit door's ice needs the pick too.
            if (isComplate(ConditionType::DOOR_ICE_BROKEN))
                useUp(ItemType::PICKEL);
            playSound(Sound::BREAK_GLASS);
            leave();
        });
    }
};
