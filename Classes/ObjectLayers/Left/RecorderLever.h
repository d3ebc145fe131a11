/*
 * Fits either lever into the hole: the picture fades in, the selected lever is used up, and the
 * view leaves by itself.
 */
#pragma once

#include "ObjectLayers/RoomView.h"

// The music box's crank hole, where the lever is fitted.
class RecorderLever : public RoomView<RecorderLever> {
public:
    static constexpr auto LAYER_NAME = "RecorderLever.csb";

    using ObjectLayer::close;

private:
    void setupObjects() override {
        onUse(front(), {ItemType::LEVER, ItemType::LEVER_2}, [this] {
            animate(ObjectName::OBJ, fadeIn(1));
            ignoreInput(1.5f);
            playSound(Sound::DHUKUSHI);
            playSoundAfter(1, Sound::GREATE);
            // Either lever may be the one in hand, so the selection decides which is spent.
            useUp(selectedItem());
            close();
        });
    }

    void close() { after(1.5f, leave); }
};
