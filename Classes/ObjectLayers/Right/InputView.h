#pragma once

#include "ObjectLayers/Right/Cupboard.h"

// The television cabinet: three doors with locks, of which one opens at a time, and the way to the black
// cupboard, the blue box and the loaf.
class InputView : public RoomView<InputView, Cupboard> {
public:
    static constexpr auto LAYER_NAME = "InputView.csb";
    static constexpr auto AD_PANEL = AdPanel::INPUT_VIEW;

    void loadLayer() override;

private:
    void setupObjects() override;
    void setupButton(Widget* hotspot, const Door& door) override;
    void showDoor(const Door& door, bool opened) override;
};
