#pragma once

#include "ObjectLayers/RoomView.h"

// The loaf on the television cabinet. The knife cuts one slice from it in each stage.
class Bread : public RoomView<Bread> {
public:
    static constexpr auto LAYER_NAME = "Bread.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void cut();
    static void handOverSlice();
};
