#pragma once

#include "Engine/UI/Slider.h"
#include "Layer/BaseLayer.h"

// The sliders for the volumes of the effects and the music, in steps of ten percent. The music follows its
// slider at once; both are stored on closing.
class SettingLayer : public BaseLayer {
public:
    static Ref<SettingLayer> create() { return make<SettingLayer>(); }
    SettingLayer();
    ~SettingLayer() override;

    void update(float seconds) override;
    // The panel only fades.
    void runAnimation() {}

private:
    Engine::Slider* setupSlider(const char* name, int percent);
    static void setSliderLabel(Engine::Slider* slider);
    static void snap(Engine::Slider* slider);
    void close();

    Ref<Node> root;
    Engine::Slider *effects, *music;
    // The volume of the current track with its slider at 100.
    float defaultBgmFactor;
};
