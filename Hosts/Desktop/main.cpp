// The playable program.

#include "Engine/Audio/Audio.h"
#include "Engine/Backend/ImageFile.h"
#include "Engine/Backend/System.h"
#include "Engine/Backend/Window.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Hosts/Common/RunningGame.h"
#include "Hosts/Desktop/DesktopBridge.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

using namespace Engine;

namespace {

// Keeps frames to their interval by sleeping, and tells how much game time each one covers.
class FramePacer {
public:
    // The first frame is due at once, and its time counts from here.
    explicit FramePacer(double interval) : interval_(interval) {}

    double beginFrame() {
        std::this_thread::sleep_until(due_);
        const Time now = std::chrono::steady_clock::now();
        // A slightly late frame keeps the rhythm, but a very late one restarts it, so that missed
        // frames are not made up in a burst. With an interval of 10 ms and a frame due at 100,
        // starting at 103 makes the next due at 110, and starting at 125 makes it due at 125.
        due_ = std::max(due_ + interval_, now);
        // Measured from start to start, so the time a late frame lost still reaches the game.
        return (now - std::exchange(last_, now)).count();
    }

private:
    using Seconds = std::chrono::duration<double>;
    using Time = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

    Seconds interval_;
    // last_ copies due_ and so must be declared after it.
    Time due_ = std::chrono::steady_clock::now(), last_ = due_;
};

// Opened beside the launch, which has no need to wait for it.
struct SoundDevice {
    SoundDevice() { Audio::openDeviceSoon(); }
    ~SoundDevice() { Audio::closeDevice(); }
};

// Runs the game until the window closes or the frames are used up, then ends the process itself;
// it comes back only by an exception. In that case the locals go in reverse order, so the game is
// shut down while the bridge it uses still exists.
void play(const LaunchOptions& options, uint64_t frameLimit) {
    Window window;
    const SoundDevice sound;
    DesktopBridge bridge;
    bridge.openLink = [](const std::string& url) {
        if (!System::openLink(url))
            Log::warning("Cannot open a browser for %s", url.c_str());
    };
    RunningGame game(options, bridge);
    Application& application = game.application();
    Director& director = Director::get();

    const std::string icon = Files::find("window_icon.png", "picture");
    // A missing icon is no error: the window gets an empty picture.
    window.open(director.display(), icon.empty() ? Image{} : ImageFile::decode(icon));
    window.onMinimised = [&] { application.didEnterBackground(); };
    window.onRestored = [&] { application.willEnterForeground(); };

    FramePacer pacer(director.display().frameInterval);
    // Only drawn frames count. Rounds in which the game is not animating skip the count, and a
    // limit of 0 goes straight to the last save.
    for (uint64_t frames = 0; frames < frameLimit;) {
        const double seconds = pacer.beginFrame();
        if (!window.handleInput(!director.isAnimating()))
            break;
        if (!director.isAnimating())
            continue;
        director.step(seconds);
        window.draw();
        if (++frames == 1)
            Log::info("First frame");
        // Here the frame is complete, so the game can be sent to the background and back without
        // being in the middle of a step.
        bridge.playVideo(application);
    }
    // A minimised game has already been told by onMinimised.
    if (director.isAnimating())
        application.didEnterBackground();
    // Once the last save is on the disk, nothing is left that the system does not take back itself: the
    // sound thread, the window and the memory go with the process, without being waited for one by one.
    game.finishSaves();
    // _Exit runs no destructors and does not flush the streams, so buffered output would be lost
    // without this.
    std::fflush(nullptr);
    std::_Exit(0);
}

// Over half a year of play.
constexpr uint64_t MOST_FRAMES = 1'000'000'000;

} // namespace

int main(int argc, char** argv) {
    LaunchOptions options{
        .language = System::languageCode(), .seed = std::random_device{}(), .exclusive = true};
    // Without --frames the game has in practice no limit.
    uint64_t frames = UINT64_MAX;
    bool verbose = false;

    CLI::App app("Latchroom: one wintry room, nineteen locks.", "latchroom");
    app.add_option("--data-dir", options.dataDir, "Where to keep the saves")->type_name("DIR");
    app.add_option("--lang", options.language, "ja for Japanese; anything else is English")
        ->type_name("CODE");
    app.add_flag("--verbose", verbose, "Log everything");
    app.add_option("--frames", frames, "Exit after N frames")
        ->type_name("N")
        ->check(CLI::Validator(
            [](const std::string& text) {
                uint64_t count = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
                // The number must fill the whole text, so "12x" is refused, as are "-1", an empty
                // text and a number too big for 64 bits. An empty answer means that the value is
                // accepted.
                return error == std::errc() && end == text.data() + text.size() && count <= MOST_FRAMES
                           ? ""
                           : "N is a whole number from 0 to " + std::to_string(MOST_FRAMES);
            },
            ""));
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("latchroom: ") + error.what() + " (see --help)\n";
    });
    // Returns from main by itself after --help or a wrong option.
    CLI11_PARSE(app, argc, argv);
    Log::setVerbose(verbose);

    try {
        if (options.dataDir.empty())
            options.dataDir = System::userDataFolder("Latchroom");
        // Asked a second time because the system may have no such folder to name either.
        if (options.dataDir.empty())
            throw std::runtime_error("There is no folder to save in: name one with --data-dir");
        play(options, frames);
    } catch (const std::exception& error) {
        // Failures of the launch, such as missing resources or a folder in use, end here as one
        // line for the player.
        std::cerr << "latchroom: " << error.what() << '\n';
        return 1;
    }
}
