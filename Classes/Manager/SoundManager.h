#pragma once

#include "Common/Singleton.h"
#include "Constants/FileNames.h"

#include <string>

// Music and effects. Every volume here is a factor, which the player's setting scales.
class SoundManager : public Singleton<SoundManager> {
public:
    using fileName = Sound;

    static constexpr float BGM_TITLE_VOLUME = 0.5f;
    static constexpr float BGM_GAME_VOLUME = 1.0f;
    static constexpr float BGM_GAME_VOLUME2 = 0.5f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.3f;
    static constexpr float BGM_CLEAR_VOLUME = 1.0f;
    static constexpr float BGM_MINI_GAME_1_VOLUME = 0.5f;
    static constexpr float BGM_MINI_GAME_2_VOLUME = 0.5f;
    static constexpr float ROULETTE = 0.1f;

    SoundManager();

    // Starts a track unless one is playing. All but the ending's fanfare loop.
    void play(const std::string& file, float factor);
    // Fades out in ten steps, the last of which stops the track after 0.9 of the time.
    void stopMusic(float seconds = 1);
    // Fades the old track out, and starts the new one a second from now.
    void changeBackGroundMusic(const std::string& file, float factor);
    void pauseMusic();
    void resumptionMusci();
    // The factor of the track last asked for.
    float getDefaultBgmVolume() const { return defaultBgmVolume; }

    void soundEffect(const std::string& file, float factor);
    void soundEffect(const std::string& file, float factor, float delay);

private:
    float defaultBgmVolume = 0;
};
