#pragma once

#include "ObjectLayers/RoomView.h"

// The toaster. One tap puts the bread in and the next toasts it.
class Toaster : public RoomView<Toaster> {
public:
    static constexpr auto LAYER_NAME = "Toaster.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void addBread();
    void toast();
};
