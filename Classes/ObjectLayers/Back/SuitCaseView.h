#pragma once

#include "ObjectLayers/RoomView.h"

// The window corner: the window and its lock, the binoculars and the suitcase.
class SuitCaseView : public RoomView<SuitCaseView> {
public:
    static constexpr auto LAYER_NAME = "SuitCaseView.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
};
