#pragma once

#include <string>

// The sound device. While it is not open all of this does nothing.
namespace Engine::Mixer {

bool open();
// Opens the device on a thread of its own; the other calls wait until it is done.
void openSoon();
void close();

void playMusic(const std::string& path, bool loop);
void stopMusic();
void setMusicPaused(bool paused);
void setMusicVolume(float volume);
void playEffect(const std::string& path, float volume);
double decodedLength(const std::string& path);

} // namespace Engine::Mixer
