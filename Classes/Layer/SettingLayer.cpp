/*
 * Shows the two volume sliders, keeps them on whole steps and turns them into sound. Each slider
 * is filled from DataManager, update applies the music slider to the track and snaps both on every
 * frame, and close stores the two percentages before the panel fades. The memo is switched off
 * from the constructor to the destructor, so it stays off during the closing fade too.
 */
#include "Layer/SettingLayer.h"

#include "Constants/Constants.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Manager/DataManager.h"
#include "Manager/MemoManager.h"
#include "Manager/Shorthand.h"
#include "Manager/SoundManager.h"
#include "Native/AdManager.h"

namespace Name = Constants::SettingLayer;
using Engine::Slider;

namespace {

constexpr float FADE_SECONDS = 1;
constexpr int STEP = 10;

// Integer division rounds down: 47 / 10 * 10 gives 40, and 99 gives 90, so only a full 100 counts
// as 100.
int snappedPercent(const Slider* slider) {
    return slider->getPercent() / STEP * STEP;
}

} // namespace

// Members are initialised in the order the class declares them. root has to stay ahead of effects
// and music, since setupSlider looks both up in it.
SettingLayer::SettingLayer()
    : root(loadLayout(Name::NAME)), effects(setupSlider(Name::SE, DataManager::getInstance().getSeVolume())),
      music(setupSlider(Name::BGM, DataManager::getInstance().getBgmVolume())),
      defaultBgmFactor(SoundManager::getInstance().getDefaultBgmVolume()) {
    AdManager::getInstance().hideNativeMovie();
    // Dragging a slider down from its right end must not pull out the memo.
    MemoManager::getInstance().memoEnabled = false;

    addChild(root);
    root->setOpacity(0);
    root->runAction(fadeIn(FADE_SECONDS));
    setWidgetEvent(root->child<Widget>(Name::CLOSE), [this] { close(); });
    scheduleUpdate();
    after(0.2f, [] { AdManager::getInstance().hideNativeMovie(); });
}

SettingLayer::~SettingLayer() {
    AdManager::getInstance().showPanelView();
    MemoManager::getInstance().memoEnabled = true;
}

Slider* SettingLayer::setupSlider(const char* name, int percent) {
    Slider* slider = root->child<Slider>(name);
    slider->setPercent(percent);
    setSliderLabel(slider);
    slider->setTouchHandler([slider](TouchPhase) { snap(slider); });
    return slider;
}

void SettingLayer::setSliderLabel(Slider* slider) {
    slider->child<Text>(Name::LABEL)->setText(std::to_string(snappedPercent(slider)) + " %");
}

void SettingLayer::snap(Slider* slider) {
    slider->setPercent(snappedPercent(slider));
    setSliderLabel(slider);
}

void SettingLayer::update(float) {
    Engine::Log::debug("%f default", defaultBgmFactor);
    Engine::Log::debug("%f", Engine::Audio::musicVolume());
    // With a default of 0.8 and the slider at 50 this sets 0.4. The default is read once, in the
    // constructor, so the product does not shrink further from frame to frame.
    Engine::Audio::setMusicVolume(defaultBgmFactor * (music->getPercent() / 100.f));
    snap(effects);
    snap(music);
}

void SettingLayer::close() {
    // A slider moved during the fade would be heard but not stored.
    for (const char* name : {Name::CLOSE, Name::SE, Name::BGM})
        root->child<Widget>(name)->setTouchEnabled(false);
    DataManager::getInstance().saveSeVolume(effects->getPercent());
    DataManager::getInstance().saveBgmVolume(music->getPercent());
    playSound(Sound::NO_BTN, 0.8f);

    root->runAction(sequence(fadeOut(FADE_SECONDS), [this] { removeFromParent(); }));
}
