#pragma once

#include <functional>
#include <string_view>

// One track of music and any number of effects. A sound is looked for under its name, then under the same
// stem with ".ogg". Without a sound device everything behaves the same, silently. Volumes run from 0 to 1.
namespace Engine::Audio {

// For hosts. False, after one warning, if there is no device.
bool openDevice();
// The same, on a thread of its own, so that the launch need not wait for the sound card: whatever is played
// meanwhile waits for it.
void openDeviceSoon();
void closeDevice();

// Finds the file, reporting it if it is missing. Music is streamed, so nothing more needs doing ahead.
void preloadMusic(std::string_view name);
void playMusic(std::string_view name, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
// From playMusic until stopMusic or the end of a track that does not loop, paused or not.
bool isMusicPlaying();
bool isMusicPaused();
float musicVolume();
void setMusicVolume(float volume);

// Applies to the effects that start afterwards.
void setEffectsVolume(float volume);
float effectsVolume();
void playEffect(std::string_view name);

// Decodes a whole sound on the open device and gives its length in seconds; 0 if that fails.
double decodedLength(std::string_view name);

// Hears of every track and effect that starts.
void setObserver(std::function<void(std::string_view name)> observer);

} // namespace Engine::Audio
