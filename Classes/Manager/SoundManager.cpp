/*
 * Plays music and effects, scaling each requested factor by the player's setting out of 100 just
 * before it reaches the audio engine. Fades, track changes and delayed effects are timers on the
 * current scene, so they are dropped if that scene ends before they fire.
 */
#include "Manager/SoundManager.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"

#include <algorithm>

namespace Audio = Engine::Audio;

SoundManager::SoundManager() {
    for (const char* track : {fileName::BGM_STAGE_CLEAR, fileName::BGM_GAME, fileName::BGM_TITLE})
        Audio::preloadMusic(track);
}

void SoundManager::play(const std::string& file, float factor) {
    defaultBgmVolume = factor;
    if (Audio::isMusicPlaying())
        return;
    // A factor of 0.5 with the setting at 80 gives a volume of 0.4.
    Audio::setMusicVolume(factor * DataManager::getInstance().getBgmVolume() / 100);
    Audio::preloadMusic(file);
    Audio::playMusic(file, file != fileName::BGM_STAGE_CLEAR);
}

void SoundManager::stopMusic(float seconds) {
    constexpr int STEPS = 10;
    // Measured once, so that the steps are equal: from a volume of 0.5 each takes off 0.05.
    const float drop = Audio::musicVolume() / STEPS;
    for (int step = 0; step < STEPS; ++step)
        SceneManager::after(seconds * step / STEPS, [drop, step] {
            Audio::setMusicVolume(std::max(0.f, Audio::musicVolume() - drop));
            Engine::Log::debug("%f", Audio::musicVolume());
            if (step == STEPS - 1)
                Audio::stopMusic();
        });
}

void SoundManager::changeBackGroundMusic(const std::string& file, float factor) {
    stopMusic();
    defaultBgmVolume = factor;
    // The wait must outlast the fade's last step, because play starts nothing while a track is
    // still playing.
    SceneManager::after(1, [this, file, factor] { play(file, factor); });
}

void SoundManager::pauseMusic() {
    Audio::pauseMusic();
}

void SoundManager::resumptionMusci() {
    Audio::resumeMusic();
}

void SoundManager::soundEffect(const std::string& file, float factor) {
    Audio::setEffectsVolume(factor * DataManager::getInstance().getSeVolume() / 100);
    Audio::playEffect(file);
}

void SoundManager::soundEffect(const std::string& file, float factor, float delay) {
    SceneManager::after(delay, [this, file, factor] { soundEffect(file, factor); });
}
