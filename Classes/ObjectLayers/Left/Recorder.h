#pragma once

#include "ObjectLayers/RoomView.h"

// The hand-cranked music box. Its four slides are the clue to WindowInput; in the hunt it plays the tune that
// brings out the whale and the mammoth.
class Recorder : public RoomView<Recorder> {
public:
    static constexpr auto LAYER_NAME = "Recorder.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void rotate();
};
