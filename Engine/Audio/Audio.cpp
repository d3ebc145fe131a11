/*
 * Plays music and effects through Mixer while keeping its own account of the music. Names become
 * files through locate(), after announce() has told the observer. Whether music plays is worked
 * out from musicEnd and pausedAt, not asked of the device, so starting, stopping, pausing and
 * resuming update these times as well as Mixer.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Backend/Mixer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Files.h"

#include <algorithm>

namespace Engine::Audio {
namespace {

// The music's state is kept here, on the director's clock, so that it is the same with or without a device.
double musicEnd = 0;
std::optional<double> pausedAt;
float musicLevel = 1, effectsLevel = 1;
std::function<void(std::string_view)> observer;

double now() {
    return pausedAt.value_or(Director::get().now());
}

// The game names its sounds as they were first recorded, but ships them as Ogg.
std::string locate(std::string_view name) {
    // Without a dot, rfind() gives npos and the whole name is kept: click.wav and click both lead
    // to click.ogg.
    const std::string path = Files::find(name);
    return path.empty() ? Files::find(std::string(name.substr(0, name.rfind('.'))) + ".ogg", "sound", name)
                        : path;
}

std::string announce(std::string_view name) {
    if (observer)
        observer(name);
    return locate(name);
}

// The last Ogg page counts the samples, and the first Vorbis packet gives their rate.
double lengthOfOgg(const std::string& path) {
    const std::string bytes = Files::read(path).value_or("");
    const auto littleEndian = [&](size_t marker, size_t offset) {
        uint32_t value = 0;
        for (size_t byte = 0; marker != bytes.npos && byte < 4 && marker + offset + byte < bytes.size();
             ++byte)
            value |= uint32_t{static_cast<uint8_t>(bytes[marker + offset + byte])} << 8 * byte;
        return value;
    };
    // 441000 samples at 44100 per second give 10 seconds. A marker that is not found reads as 0,
    // and without a rate the length is 0.
    const double rate = littleEndian(bytes.find("\1vorbis"), 12);
    return rate > 0 ? littleEndian(bytes.rfind("OggS"), 6) / rate : 0;
}

} // namespace

bool openDevice() {
    const bool opened = Mixer::open();
    Mixer::setMusicVolume(musicLevel);
    return opened;
}

void openDeviceSoon() {
    Mixer::openSoon();
    Mixer::setMusicVolume(musicLevel);
}

void closeDevice() {
    Mixer::close();
}

void preloadMusic(std::string_view name) {
    locate(name);
}

void playMusic(std::string_view name, bool loop) {
    stopMusic();
    const std::string path = announce(name);
    musicEnd = loop ? INFINITY : now() + lengthOfOgg(path);
    if (!path.empty())
        Mixer::playMusic(path, loop);
}

void stopMusic() {
    Mixer::stopMusic();
    // Ends a pause, so that the next track starts on the running clock. musicEnd is zeroed
    // afterwards because resuming adds to it.
    resumeMusic();
    musicEnd = 0;
}

void pauseMusic() {
    // While paused, now() stands still, so a second pause keeps the first moment.
    pausedAt = now();
    Mixer::setMusicPaused(true);
}

void resumeMusic() {
    // Moves the end by the time spent paused: paused at 10 and resumed at 25, an end at 40 becomes
    // 55. This has to precede the reset, after which now() runs again and the difference would be
    // 0.
    musicEnd += Director::get().now() - now();
    pausedAt.reset();
    Mixer::setMusicPaused(false);
}

bool isMusicPlaying() {
    return now() < musicEnd;
}

bool isMusicPaused() {
    return pausedAt && isMusicPlaying();
}

float musicVolume() {
    return musicLevel;
}

void setMusicVolume(float volume) {
    musicLevel = std::clamp(volume, 0.f, 1.f);
    Mixer::setMusicVolume(musicLevel);
}

void setEffectsVolume(float volume) {
    effectsLevel = std::clamp(volume, 0.f, 1.f);
}

float effectsVolume() {
    return effectsLevel;
}

void playEffect(std::string_view name) {
    if (const std::string path = announce(name); !path.empty())
        Mixer::playEffect(path, effectsLevel);
}

double decodedLength(std::string_view name) {
    return Mixer::decodedLength(locate(name));
}

void setObserver(std::function<void(std::string_view name)> newObserver) {
    observer = std::move(newObserver);
}

} // namespace Engine::Audio
