/*
 * Runs the built programs from shell scripts in a scratch folder and judges them from outside, by
 * exit status, by the lines they print and by the files they leave. Counting the lines matters as
 * much as their words, since one cause must not be reported twice. The data folder rule is also
 * tested directly, as a plain function of two variables.
 */
#include "Engine/Backend/System.h"
#include "Tests/Support/ProgramTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using testing::HasSubstr, testing::Not;
using Programs = ProgramTest;

namespace {

// A window and a sound device that nobody sees or hears, and that say nothing.
const std::string UNSEEN = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";

} // namespace

// The first case leaves out UNSEEN, so that no dummy driver stands in for the display. The refused
// numbers include one just past the limit, one with an exponent and one too long for 64 bits, and
// all must get the same line.
TEST_F(Programs, BadInputGivesOneClearLineAndAFailure) {
    const std::string FRAMES = "latchroom: --frames: N is a whole number from 0 to 1000000000";
    const std::pair<std::string, std::string> CASES[] = {
        {"latchroom --data-dir .", "no display"},
        {"latchroom --frames many", FRAMES},
        {"latchroom --frames -1", FRAMES},
        {"latchroom --frames 1e30", FRAMES},
        {"latchroom --frames 99999999999999999999999", FRAMES},
        {"latchroom --frames 1000000001", FRAMES},
        {"mkdir -p far/bin; cp $(which latchroom) far/bin; " + UNSEEN + "far/bin/latchroom --data-dir .",
         "resources"},
        // Root may write anywhere that is writable at all, so these are the ways that fail for everyone.
        {"touch file; " + UNSEEN + "latchroom --data-dir file",
         "latchroom: Cannot save the game in file: it is a file, not a folder"},
        {"touch file; " + UNSEEN + "latchroom --data-dir file/saves",
         "latchroom: Cannot make the folder file/saves to save the game in: Not a directory"},
        {UNSEEN + "latchroom --data-dir /sys", "latchroom: Cannot save the game in /sys: "}};
    for (const auto& [script, complaint] : CASES) {
        // run returns the raw wait status, which a crash would make nonzero too; the complaint and
        // the single line are what show an orderly refusal.
        EXPECT_NE(run(script), 0) << script;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

// The function first starts a copy in the background and waits for its first frame, so that the
// folder is surely taken before the second copy tries; kill -0 ends the wait if the copy has died.
// TERM must give a clean exit status. KILL leaves no time to tidy up, so whatever marks the folder
// as taken must not outlast the process.
TEST_F(Programs, ASecondCopyOnTheSameFolderStopsAtOnceAndTheFirstPlaysOn) {
    ASSERT_EQ(run("export " + UNSEEN + R"(
        first() {
            latchroom --data-dir saves --verbose 2>first.log & game=$!
            until grep -qs "First frame" first.log; do kill -0 $game || exit 1; sleep 0.1; done
        }
        first
        latchroom --data-dir saves --frames 1; echo "refused: $?"
        latchroom --data-dir elsewhere --frames 1 && echo "elsewhere it runs"
        kill -TERM $game; wait $game && echo "the first ended well"
        first
        kill -KILL $game; { wait $game; } 2>/dev/null
        latchroom --data-dir saves --frames 1 && echo "a killed copy keeps nobody out")"),
              0);
    // The output is compared whole. The first copy writes its errors to first.log, and the shell's
    // own notice of the killed job is thrown away, so neither can mix in.
    EXPECT_EQ(output,
              "latchroom: The game is already running on the folder saves\nrefused: 1\nelsewhere it runs\n"
              "the first ended well\na killed copy keeps nobody out\n");
}

// Each case spoils a copy of the resources; a pipe must not keep the game waiting for a writer.
TEST_F(Programs, AMissingOrDamagedResourceIsNamedOnceWithWhatIsWrongAndAFontOrLayoutStopsTheGame) {
    // The spoil command runs inside the game folder, where res is the copy. A status of 1 means
    // that the game refused to start, and 0 that it played its frames without the resource.
    struct Case {
        std::string spoil;
        int status;
        std::string line;
        int lines = 1; // a failed check adds where it failed
    };
    // The copy of res is made of symbolic links, so a file is removed before another takes its
    // name: writing straight to it would go through the link and change the real resource. In the
    // Item.csv case the header is 14 bytes, the newline 1 and the cut row 6, which makes the 21
    // bytes in the message.
    const Case CASES[] = {
        {"rm res/Images/window_icon.png", 0, "error: The picture window_icon.png is missing\n"},
        {"rm res/Images/window_icon.png; echo none >res/Images/window_icon.png", 0,
         "/game/res/Images/window_icon.png is damaged: it is no PNG, JPEG or QOI of a sensible size\n"},
        {"cd res/TitleScene/TitleScene.cutouts && head -c 1000 0.qoi >cut && rm 0.qoi && mv cut 0.qoi", 0,
         "/game/res/TitleScene/TitleScene.cutouts/0.qoi is damaged: its pixels cannot be decoded\n"},
        {"rm res/Sound/bgm_title.ogg", 0,
         "error: The sound bgm_title.ogg is missing (asked for as bgm_title.mp3)\n"},
        {"rm res/Sound/bgm_title.ogg; mkfifo res/Sound/bgm_title.ogg", 0,
         "error: The sound bgm_title.ogg is missing (asked for as bgm_title.mp3)\n"},
        {"rm res/TitleScene/TitleScene.csb; mkfifo res/TitleScene/TitleScene.csb", 1,
         "latchroom: The layout TitleScene.csb is missing\n"},
        {"rm res/NanumBarunGothic.ttf", 1, "latchroom: The font NanumBarunGothic.ttf is missing\n"},
        {"rm res/NanumBarunGothic.ttf; echo none >res/NanumBarunGothic.ttf", 1,
         "/game/res/NanumBarunGothic.ttf is damaged: "},
        {"rm res/CsvData/Condition.csv", 1,
         "latchroom: The game's installation is damaged: its Condition.csv is missing. Please install the "
         "game "
         "again.\n"},
        {"rm res/CsvData/Item.csv; printf 'id,isGet,isUse\\n1001,0' >res/CsvData/Item.csv", 1,
         "latchroom: The game's installation is damaged: its Item.csv is damaged: it holds 21 bytes that are "
         "not the 986 that were installed. Please install the game again.\n"},
        {"rm res/CsvData/FileName.csv", 0, "error: Assert failed: FileName.csv is missing\n", 2},
        {"rm res/CsvData/FileName.csv; echo id,name >res/CsvData/FileName.csv", 0,
         "error: Assert failed: FileName.csv has no column fileName\n", 2}};
    // The program is truly copied, because it looks for its resources from the place where it
    // lies: game/bin leads to game/res.
    run("mkdir -p game/bin && cp $(which latchroom) game/bin");
    for (const auto& [spoil, status, line, lines] : CASES) {
        // Each round starts with new links and no saves, so one case's damage cannot reach the
        // next. The links need the absolute path that realpath gives. A game stuck on a pipe is
        // stopped by timeout, whose status 124 matches neither expected value.
        const int exit = run(
            "rm -rf game/res saves && cp -rs \"$(realpath \"$(dirname \"$(which latchroom)\")/../res\")\" "
            "game/res && (cd game && " +
            spoil + ") && " + UNSEEN + "timeout 60 game/bin/latchroom --data-dir saves --frames 30");
        EXPECT_EQ(WEXITSTATUS(exit), status) << spoil << "\n" << output;
        EXPECT_THAT(output, HasSubstr(line)) << spoil;
        EXPECT_EQ(std::ranges::count(output, '\n'), lines) << output;
    }
}

TEST_F(Programs, SettingsThatAreNoFileAreSetAsideAndATableThatIsAPipeKeepsNobodyWaiting) {
    // The third command prints 100000 zeros and turns them into opening brackets, which makes a
    // file of 100008 bytes. The last case expects no complaint about the settings, just a game
    // that does not wait for the pipe.
    const std::pair<std::string, std::string> CASES[] = {
        {"mkfifo saves/Settings.json", "Settings.json is not a regular file"},
        {"mkdir saves/Settings.json", "Settings.json is a folder, not a file"},
        {"printf '{\"se\": %0100000d}' 0 | tr 0 '[' >saves/Settings.json", "Settings.json is too large"},
        {"mkfifo saves/Condition.csv", ""}};
    for (const auto& [spoil, complaint] : CASES) {
        const int exit = run("rm -rf saves && mkdir saves && " + spoil + " && " + UNSEEN +
                             "timeout 60 latchroom --data-dir saves --frames 30");
        EXPECT_EQ(exit, 0) << spoil << "\n" << output;
        if (!complaint.empty()) {
            EXPECT_THAT(output, HasSubstr(complaint + ", so the settings start afresh"));
        }
        // Holds for all four cases: whatever lay under that name, an ordinary file with fresh
        // settings must be there afterwards.
        EXPECT_THAT(readFile("saves/Settings.json"), HasSubstr("\"initialSetting\": true")) << spoil;
    }
}

TEST_F(Programs, WithoutASoundDeviceItRunsAfterOneWarningAndSavesInTheUsersFolder) {
    // An empty XDG_DATA_HOME is no folder at all, and not the root. The sound library that finds no card has
    // lines of its own to say, which only the game's own line stands for.
    const std::pair<std::string, std::string> CASES[] = {
        {"XDG_DATA_HOME=$PWD/data SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null", "data/Latchroom/"},
        {"XDG_DATA_HOME= HOME=$PWD", ".local/share/Latchroom/"}};
    for (const auto& [variables, folder] : CASES) {
        EXPECT_EQ(run(variables + " SDL_VIDEODRIVER=dummy latchroom --frames 3"), 0) << variables;
        EXPECT_THAT(output, testing::StartsWith("warning: No sound device"));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_THAT(readFile(folder + "Condition.csv"), HasSubstr("2001,0")) << variables;
    }
    // With both variables empty there is nowhere to save. The exact match also shows that this
    // refusal comes before the sound warning, which would otherwise be printed first.
    EXPECT_EQ(WEXITSTATUS(run("XDG_DATA_HOME= HOME= SDL_VIDEODRIVER=dummy latchroom --frames 3")), 1);
    EXPECT_EQ(output, "latchroom: There is no folder to save in: name one with --data-dir\n");
}

TEST(DataFolder, FollowsTheDesktopsRulesAndTakesAnEmptyOrRelativeVariableForUnset) {
    const struct {
        // A null pointer stands for a variable that is not set, and an empty folder in the result
        // means that none could be found. The relative "d" is passed over in favour of the home
        // folder.
        const char *dataHome, *home, *folder;
    } CASES[] = {{"/d", "/h", "/d/Latchroom/"},
                 {"", "/h", "/h/.local/share/Latchroom/"},
                 {nullptr, "/h", "/h/.local/share/Latchroom/"},
                 {"d", "/h", "/h/.local/share/Latchroom/"},
                 {"", "", ""},
                 {nullptr, nullptr, ""}};
    for (const auto& [dataHome, home, folder] : CASES)
        EXPECT_EQ(Engine::System::xdgDataFolder("Latchroom", dataHome, home), folder)
            << (dataHome ? dataHome : "unset") << " " << (home ? home : "unset");
}

// The first part finds the close button inside the engine and leaves its window position in the
// file where; the session then clicks there with a real pointer. It waits for the saved "line"
// flag before clicking, and repeats the click at the same spot, so that one closes the popup and a
// later one reaches the title. The 300 tries bound the wait.
TEST_F(Programs, ARealClickLandsOnItsWidgetInAResizedWindow) {
    // The follow-us popup's small close button, in a window of half size with bars at the sides.
    inOwnProcess([&] {
        launch();
        waitUntil([&] { return canReach("LineAt/close"); });
        wait(3);
        const Engine::Vec2 button = find("LineAt/close") / 2;
        // The scene of 640 by 1136 is drawn at half size, 320 by 568, in a window 900 wide, which
        // leaves bars of (900 - 320) / 2 = 290. Window y runs downwards, hence 568 - y. The
        // scene's middle (320, 568) would become (450, 284), the middle of the window.
        writeFile("where", std::to_string(int(290 + button.x)) + " " + std::to_string(int(568 - button.y)));
    });
    // Only once the popup is closed does a click on the title start the game, which shows the banners.
    writeFile("session.sh", R"(
        latchroom --data-dir saves --verbose 2>log & game=$!
        window=$(timeout 120 xdotool search --sync --onlyvisible --name Latchroom) || exit 1
        xdotool getwindowgeometry $window
        xdotool windowmove $window 0 0 windowsize --sync $window 900 568
        until grep -qs '"line": true' saves/Settings.json; do kill -0 $game || exit 1; sleep 0.2; done
        for try in $(seq 300); do
            xdotool mousemove $(cat where) click 1 sleep 0.5
            grep -q showFooterBanner log && break
        done
        kill -TERM $game
        wait $game && cat log)");
    // The virtual screen is 768 high, less than the scene's 1136, so the window must shrink on
    // opening and keep its proportions: 398 by 706.
    ASSERT_EQ(run("xvfb-run -a -s '-screen 0 1024x768x24' bash session.sh"), 0) << output;
    EXPECT_THAT(output, HasSubstr("Geometry: 398x706")) << "it fits the screen on opening";
    EXPECT_THAT(output, HasSubstr("showFooterBanner"));
    EXPECT_THAT(output, Not(HasSubstr("jumpUrl")));
    EXPECT_THAT(output, HasSubstr("Host: push")) << "closing runs the background hook";
}

TEST_F(Programs, ThePlaytestProgramAnswersEachCommandWithALineOfJson) {
    writeSave({.held = {ItemType::KNIFE}});
    writeFile("Settings.json", R"({"line": true})");
    // The answers are indexed from 0 in the order of these lines: 3 is the find, 6 the state, 7
    // the node, 9 the calls, 11 the "wait soon" and 13 the finish.
    writeFile("commands",
              "wait 7\ntap 320 568\nwait 6\nfind GameScene/footer/back\npress GameScene/footer/left\n"
              "wait 1\nstate\nnode ItemListLayer/item1\nbackground\ncalls\nshot a.png\nwait soon\n"
              "foreground\nfinish\n");
    // Errors go to the log, so that standard output holds nothing but answers; a line that is not
    // JSON would throw in the parse below.
    ASSERT_EQ(run("latchroom-playtest --data-dir . <commands 2>log"), 0);
    std::vector<nlohmann::json> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 14);
    EXPECT_EQ(answers[3]["error"], "GameScene/footer/back is hidden");
    EXPECT_EQ(answers[6]["wall"], 3);
    EXPECT_EQ(answers[6]["items"][0], 1002);
    EXPECT_EQ(answers[7]["node"]["tag"], 1002);
    EXPECT_THAT(answers[9]["host"].dump(), HasSubstr(R"({"arguments":[1],"method":"deletePush"})"));
    // The escape ends before the P, which is no hex digit, so this is the byte 0x89 followed by
    // PNG.
    EXPECT_THAT(readFile("a.png"), testing::StartsWith("\x89PNG"));
    // A bad argument is answered as a failure and does not end the session: foreground and finish
    // still get their lines.
    EXPECT_EQ(answers[11]["ok"], false);
    EXPECT_EQ(answers[13].dump(), R"({"finished":true,"ok":true})");
}
