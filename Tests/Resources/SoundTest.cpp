/*
 * Tests the sounds without a sound card, through SDL's dummy and disk audio drivers. The disk
 * driver writes the mixed samples to a file, so the title music can be checked by searching the
 * desktop program's recording for an excerpt that this process plays itself. The fixture picks the
 * driver, makes both recordings and closes the device after each test.
 */
#include "Constants/FileNames.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Storage/Files.h"
#include "Manager/SoundManager.h"
#include "Tests/Support/ProgramTest.h"

#include <map>
#include <regex>
#include <set>
#include <thread>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// 44100 frames of two 16-bit samples make 176400 bytes, the same figure as 44100 * 4 in the script
// below.
constexpr size_t BYTES_PER_SECOND = 44100 * 2 * sizeof(int16_t);

class Sounds : public ProgramTest {
protected:
    // Runs after a failed or throwing test too, so the next one can open the device with another
    // driver.
    ~Sounds() override { Audio::closeDevice(); }

    // The variable must be set before the device opens, as SDL reads it when it starts its audio.
    static bool openDevice(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, true);
        return Audio::openDevice();
    }

    // What the desktop program sends to the sound card, from its launch until the title has stood a while.
    std::string recordTitle(int volume) {
        // One level serves for both music and effects. The settings are written before the program
        // starts, and the script then polls that same file for a sign that the title is up.
        const std::string level = std::to_string(volume);
        writeFile("Settings.json",
                  R"({"initialSetting": true, "bgm": )" + level + R"(, "se": )" + level + "}");
        // The follow-us popup comes long after the music's cue. Two more seconds are recorded from there.
        const int status = run(R"(
            SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=mix.raw latchroom --data-dir . & game=$!
            await() { until eval "$1"; do kill -0 $game || exit 1; sleep 0.1; done; }
            await 'grep -qs "\"line\": true" Settings.json'
            enough=$(($(stat -c %s mix.raw) + 2 * 44100 * 4))
            await '(($(stat -c %s mix.raw) > enough))'
            kill -TERM $game
            wait $game)");
        // The status is 1 if the game dies while the script waits, and otherwise the game's own,
        // so it must also exit with 0 on SIGTERM.
        EXPECT_EQ(status, 0) << output;
        return readFile("mix.raw");
    }

    // A tenth of a second from near the start of a track, as the mixer plays it.
    std::string excerptOf(const char* track, float volume) {
        setenv("SDL_DISKAUDIOFILE", (dataDir() + "track.raw").c_str(), true);
        if (!openDevice("disk"))
            throw std::runtime_error("SDL has no disk audio driver");
        Audio::setMusicVolume(volume);
        Audio::playMusic(track, true);
        // Starts one second of samples beyond what is already written, which skips the silence
        // from before the music. With 35280 bytes in the file, the excerpt covers bytes 211680 to
        // 229319.
        const size_t start = readFile("track.raw").size() + BYTES_PER_SECOND, length = BYTES_PER_SECOND / 10;
        while (readFile("track.raw").size() < start + length)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return readFile("track.raw").substr(start, length);
    }
};

// Also true for an empty string, so callers need a check of their own that something was recorded.
bool isSilence(const std::string& samples) {
    return samples.find_first_not_of('\0') == samples.npos;
}

} // namespace

TEST_F(Sounds, EveryNamedSoundDecodesToAFittingLengthAndNoOtherIsShipped) {
    // In seconds. Keys are brief, and a sound that the game repeats ends before it comes again.
    const std::map<std::string, std::pair<double, double>> LENGTHS{
        {Sound::BGM_GAME, {60, 180}},      {Sound::BGM_GAME2, {30, 180}},
        {Sound::BGM_TITLE, {30, 180}},     {Sound::BGM_MINI_GAME_1, {30, 180}},
        {Sound::BGM_STAGE_CLEAR, {5, 20}}, {Sound::VANITY_BTN, {0.03, 0.35}},
        {Sound::YES_BTN, {0.03, 0.35}},    {Sound::NO_BTN, {0.03, 0.35}},
        {Sound::SWITCHNG, {0.03, 0.35}},   {Sound::WATER_CLOSE, {0.03, 0.35}},
        {Sound::WHALE, {1, 1.5}}};
    launch();
    ASSERT_TRUE(openDevice("dummy"));

    const std::string code = Files::read(sourceFolder() + "Classes/Constants/FileNames.h").value();
    const std::regex soundName(R"re("([\w-]+\.(mp3|m4a))")re");
    std::set<fs::path> named, shipped;
    for (std::sregex_iterator match(code.begin(), code.end(), soundName), end; match != end; ++match) {
        const std::string name = (*match)[1];
        // A sound without an entry in the table must last from 0.05 to 4 seconds.
        const auto [shortest, longest] = LENGTHS.contains(name) ? LENGTHS.at(name) : std::pair(0.05, 4.0);
        EXPECT_THAT(Audio::decodedLength(name), testing::AllOf(testing::Ge(shortest), testing::Le(longest)))
            << name;
        // Names are compared without their extension, because the code asks for .mp3 or .m4a while
        // the shipped file may be of another type.
        named.insert(fs::path(name).stem());
    }

    uintmax_t bytes = 0;
    for (const auto& file : filesUnder(programFolder() + "../res/Sound")) {
        shipped.insert(file.stem());
        bytes += fs::file_size(file);
    }
    // Fails for a named sound that is not shipped as well as for a shipped one that is not named.
    EXPECT_EQ(named, shipped);
    EXPECT_LT(bytes, 6'000'000);
}

TEST_F(Sounds, AMissingSoundIsAnError) {
    Audio::playEffect("yodel.mp3");
    EXPECT_THAT(takeErrors(),
                testing::ElementsAre("The sound yodel.ogg is missing (asked for as yodel.mp3)"));
}

TEST_F(Sounds, TheDesktopProgramPlaysTheTitleMusic) {
    const std::string mix = recordTitle(100);
    launch();
    const std::string excerpt = excerptOf(Sound::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    // An excerpt of zeros would match any silent stretch of the recording and prove nothing.
    EXPECT_FALSE(isSilence(excerpt));
    // The search is byte for byte, so both processes must mix the track at exactly the same
    // volume; where in the recording it turns up does not matter.
    EXPECT_NE(mix.find(excerpt), mix.npos);
}

TEST_F(Sounds, TheDesktopProgramIsSilentWithBothVolumesAtZero) {
    const std::string mix = recordTitle(0);
    // More than a second must be recorded, or an empty file would pass as silence.
    EXPECT_GT(mix.size(), BYTES_PER_SECOND);
    EXPECT_TRUE(isSilence(mix));
}
