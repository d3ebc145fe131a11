#pragma once

#include "ObjectLayers/Right/Cupboard.h"

// The black cupboard over the television. Each of the phone's games unlocks one of its two doors.
class TvTopBlack : public RoomView<TvTopBlack, Cupboard> {
public:
    static constexpr auto LAYER_NAME = "TvTopBlack.csb";

    void loadLayer() override;

private:
    void setupObjects() override;
    void setupButton(Widget* hotspot, const Door& door) override;
};
