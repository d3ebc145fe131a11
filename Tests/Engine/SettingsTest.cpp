#include "Engine/Storage/Settings.h"
#include "Engine/Storage/Files.h"
#include "Tests/Support/Sandbox.h"

using namespace Engine;
using KeyValueStore = SandboxTest;

TEST_F(KeyValueStore, AKillAtAnyStepLeavesTheOldValuesOrTheNew) {
    inOwnProcess([] { Settings::setInt("se", 40), Settings::setBool("line", true); });
    int steps = 0;
    for (bool finished = false; !finished; ++steps) {
        finished = inOwnProcess([&] {
            Files::setStepHook([&](auto, auto) { return steps-- > 0 || (kill(), false); });
            Settings::setInt("se", 70);
        });
        inOwnProcess([&] {
            EXPECT_EQ(Settings::getInt("se"), finished ? 70 : 40);
            EXPECT_TRUE(Settings::getBool("line"));
        });
    }
    EXPECT_GT(steps, 3);
}

TEST_F(KeyValueStore, ADamagedOneIsKeptAsideAndReadAsEmpty) {
    writeFile("Settings.json", "{\"se\": 4");
    EXPECT_EQ(Settings::getInt("se"), 0);
    EXPECT_EQ(readFile("Settings.json.damaged"), "{\"se\": 4");
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(KeyValueStore, AFailedWriteIsReportedAndTriedAgain) {
    Files::setStepHook([](auto, auto) { return false; });
    Settings::setInt("se", 70);
    EXPECT_EQ(takeErrors().size(), 1);
    Files::setStepHook({});
    Settings::setInt("se", 70);
    EXPECT_THAT(readFile("Settings.json"), testing::HasSubstr("70"));
}
