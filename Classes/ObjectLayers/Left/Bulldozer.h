/*
 * A tap with the banana uses it up, ends the twinkling, fades the banana in and then leaves the
 * view.
 */
#pragma once

#include "ObjectLayers/RoomView.h"

// The toy bulldozer, whose driver dreams of a banana.
class Bulldozer : public RoomView<Bulldozer> {
public:
    static constexpr auto LAYER_NAME = "Bulldozer.csb";

    using ObjectLayer::close;

private:
    void setupObjects() override {
        onUse(front(), {ItemType::BANANA}, [this] { banana(); });
        animate(ObjectName::OBJ, twinkling(StartBy::FADING_OUT));
    }

    void banana() {
        useUp(ItemType::BANANA);
        playSoundAfter(0.4f, Sound::DHUKUSHI);
        // This outlasts the one-second fade and the one-second pause that come before close().
        blockTouches(2.2f);
        // The twinkling loops on this node and would fight the fade that leaves the picture fully
        // shown.
        node(ObjectName::OBJ)->stopAllActions();
        animate(ObjectName::OBJ, fadeIn(0.2f));
        animate(ObjectName::ITEM, fadeIn(1), delay(1), [this] { close(); });
    }

    void close() {
        leave();
        playSound(Sound::GREATE);
    }
};
