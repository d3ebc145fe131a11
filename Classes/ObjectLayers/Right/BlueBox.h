#pragma once

#include "ObjectLayers/RoomView.h"

// The blue box on top of the television cabinet. The matches are inside.
class BlueBox : public RoomView<BlueBox> {
public:
    static constexpr auto LAYER_NAME = "BlueBox.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void open();
};
