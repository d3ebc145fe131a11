#pragma once

#include "Layer/BaseLayer.h"

// The menu over the dimmed play screen: the hint, the settings, the ways out and the maker's links.
class MenuLayer : public BaseLayer {
public:
    static Ref<MenuLayer> create() { return make<MenuLayer>(); }
    MenuLayer();
    ~MenuLayer() override;

    void close();
    // Offers a video in exchange for the hint.
    void showFrameLayer();
    // The menu's buttons pay no heed to the modal lock: the menu's own blockers keep taps out.
    static void setWidgetEvent(Widget* widget, Callback callback) { onTouchEnd(widget, std::move(callback)); }

    // The volumes are set in the settings panel, so the menu has no switch for these to work.
    void setupVolumeIcon() {}
    void switchingVolume() {}
    void setVolumeTexture() {}

private:
    void setupButtons();
    void backToTitle();
    void requestHint();

    Ref<Node> root;
};
