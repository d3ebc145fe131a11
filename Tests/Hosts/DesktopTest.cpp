#include "Tests/Support/ProgramTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using testing::HasSubstr, testing::Not;
using Programs = ProgramTest;

TEST_F(Programs, BadInputGivesOneClearLineAndAFailure) {
    const std::pair<const char*, const char*> CASES[] = {
        {"latchroom --data-dir .", "no display"},
        {"latchroom --frames many", "--frames"},
        {"mkdir -p far/bin; cp $(which latchroom) far/bin; SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
         "far/bin/latchroom --data-dir .",
         "resources"}};
    for (const auto& [script, complaint] : CASES) {
        EXPECT_NE(run(script), 0) << script;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(Programs, WithoutASoundDeviceItRunsAfterOneWarningAndSavesInTheUsersFolder) {
    EXPECT_EQ(run("XDG_DATA_HOME=$PWD SDL_VIDEODRIVER=dummy latchroom --frames 3"), 0);
    EXPECT_THAT(output, testing::StartsWith("warning: No sound device"));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_THAT(readFile("Latchroom/Condition.csv"), HasSubstr("2001,0"));
}

TEST_F(Programs, ARealClickLandsOnItsWidgetInAResizedWindow) {
    // The follow-us popup's small close button, in a window of half size with bars at the sides.
    inOwnProcess([&] {
        launch();
        waitUntil([&] { return canReach("LineAt/close"); });
        wait(3);
        const Engine::Vec2 button = find("LineAt/close") / 2;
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
    ASSERT_EQ(run("xvfb-run -a -s '-screen 0 1024x768x24' bash session.sh"), 0) << output;
    EXPECT_THAT(output, HasSubstr("Geometry: 398x706")) << "it fits the screen on opening";
    EXPECT_THAT(output, HasSubstr("showFooterBanner"));
    EXPECT_THAT(output, Not(HasSubstr("jumpUrl")));
    EXPECT_THAT(output, HasSubstr("Host: push")) << "closing runs the background hook";
}

TEST_F(Programs, ThePlaytestProgramAnswersEachCommandWithALineOfJson) {
    writeSave({.held = {ItemType::KNIFE}});
    writeFile("Settings.json", R"({"line": true})");
    writeFile("commands",
              "wait 7\ntap 320 568\nwait 6\nfind GameScene/footer/back\npress GameScene/footer/left\n"
              "wait 1\nstate\nnode ItemListLayer/item1\nbackground\ncalls\nshot a.png\nwait soon\n");
    ASSERT_EQ(run("latchroom-playtest --data-dir . <commands 2>log"), 0);
    std::vector<nlohmann::json> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 12);
    EXPECT_EQ(answers[3]["error"], "GameScene/footer/back is hidden");
    EXPECT_EQ(answers[6]["wall"], 3);
    EXPECT_EQ(answers[6]["items"][0], 1002);
    EXPECT_EQ(answers[7]["node"]["tag"], 1002);
    EXPECT_THAT(answers[9]["host"].dump(), HasSubstr(R"({"arguments":[1],"method":"deletePush"})"));
    EXPECT_THAT(readFile("a.png"), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(answers[11]["ok"], false);
}
