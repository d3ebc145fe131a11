#include "Engine/Backend/Mixer.h"

#include "Engine/Backend/Sdl.h"
#include "Engine/Core/Log.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>
#include <thread>
#include <utility>

namespace Engine::Mixer {
namespace {

constexpr int RATE = 44100, BUFFER_FRAMES = 512, CHANNELS = 24;
constexpr size_t EFFECT_CACHE_BYTES = 3 << 20;

using Chunk = SdlPtr<Mix_Chunk, Mix_FreeChunk>;

struct Effect {
    std::string path;
    Chunk samples;
};

struct Device {
    SdlPtr<Mix_Music, Mix_FreeMusic> music;
    std::list<Effect> effects; // the most recently played first
};
std::optional<Device> device;

int level(float volume) {
    return std::lround(volume * MIX_MAX_VOLUME);
}

void reportDamaged(const std::string& path) {
    Log::errorOnce("sound " + path, "The sound %s is damaged: %s", path.c_str(), Mix_GetError());
}

bool isPlaying(const Effect& effect) {
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect.samples.get())
            return true;
    return false;
}

Mix_Chunk* loadEffect(const std::string& path) {
    auto& effects = device->effects;
    if (const auto known = std::ranges::find(effects, path, &Effect::path); known != effects.end()) {
        effects.splice(effects.begin(), effects, known);
        return known->samples.get();
    }
    Chunk samples(Mix_LoadWAV(path.c_str()));
    if (!samples) {
        reportDamaged(path);
        return nullptr;
    }
    size_t bytes = samples->alen;
    effects.remove_if([&](const Effect& effect) {
        return (bytes += effect.samples->alen) > EFFECT_CACHE_BYTES && !isPlaying(effect);
    });
    return effects.emplace_front(Effect{path, std::move(samples)}).samples.get();
}

// On Linux, SDL reaches the sound card through ALSA's library, which it loads itself, and which prints its
// own lines about every card that it cannot find before SDL says that it failed. The game says so in one
// line, with SDL's reason; the library's lines go to a handler that drops them. It is the same library that
// SDL loads later, since a library is loaded once per process.
void dropLine(const char*, int, const char*, int, const char*, ...) {}

void quietenTheSoundLibrary() {
    using Handler = decltype(&dropLine);
    static bool done = false;
    if (std::exchange(done, true))
        return;
    void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(::dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(dropLine);
}

std::thread opener;
std::optional<float> volumeOnceOpen;

// Waits for the device that openSoon() is opening.
void settle() {
    if (!opener.joinable())
        return;
    opener.join();
    if (const auto volume = std::exchange(volumeOnceOpen, std::nullopt))
        setMusicVolume(*volume);
}

} // namespace

void openSoon() {
    settle();
    opener = std::thread([] { open(); });
}

bool open() {
    quietenTheSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
        Log::warning("No sound device, so the game is silent: %s", SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    device.emplace();
    return true;
}

void close() {
    settle();
    if (!device)
        return;
    device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(const std::string& path, bool loop) {
    settle();
    if (!device)
        return;
    device->music.reset(Mix_LoadMUS(path.c_str()));
    if (!device->music || Mix_PlayMusic(device->music.get(), loop ? -1 : 1) != 0)
        reportDamaged(path);
}

void stopMusic() {
    settle();
    if (device)
        device->music.reset();
}

void setMusicPaused(bool paused) {
    settle();
    if (device)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void setMusicVolume(float volume) {
    if (opener.joinable()) {
        volumeOnceOpen = volume;
        return;
    }
    if (device)
        Mix_VolumeMusic(level(volume));
}

void playEffect(const std::string& path, float volume) {
    settle();
    Mix_Chunk* samples = device && level(volume) > 0 ? loadEffect(path) : nullptr;
    if (!samples)
        return;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0)
        channel = Mix_GroupOldest(-1);
    Mix_Volume(channel, level(volume));
    Mix_PlayChannel(channel, samples, 0);
}

double decodedLength(const std::string& path) {
    settle();
    const Chunk samples(device ? Mix_LoadWAV(path.c_str()) : nullptr);
    return samples ? samples->alen / (2.0 * sizeof(int16_t) * RATE) : 0;
}

} // namespace Engine::Mixer
