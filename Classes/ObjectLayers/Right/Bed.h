#pragma once

#include "ObjectLayers/RoomView.h"

// The feverish bear in its bed. It wants the medicine.
class Bed : public RoomView<Bed> {
public:
    static constexpr auto LAYER_NAME = "Bed.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void visitPatient();
    void giveMedicine();
};
