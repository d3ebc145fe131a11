/*
 * Drives the settings through the real file on disk and reads back both the values and the bytes.
 * Bodies that need a process of their own go through inOwnProcess, whose result tells whether the
 * body ran to its end or was killed on the way. The step hook of Files lets a test stop or fail a
 * write at a chosen step, and takeErrors hands over what was reported.
 */
#include "Engine/Storage/Settings.h"
#include "Engine/Storage/Files.h"
#include "Tests/Support/Sandbox.h"

#include <nlohmann/json.hpp>

#include <filesystem>

using namespace Engine;
using KeyValueStore = SandboxTest;

TEST_F(KeyValueStore, AKillAtAnyStepLeavesTheOldValuesOrTheNew) {
    inOwnProcess([] { Settings::setInt("se", 40), Settings::setBool("line", true); });
    // The hook lets this many file steps pass and kills the process at the next. The countdown
    // must stay in that process's copy: if it reached this variable, the count would never climb.
    // With n steps in a write, the round with steps == n finishes and the loop leaves n + 1, so
    // the last check asks for at least three steps.
    int steps = 0;
    for (bool finished = false; !finished; ++steps) {
        finished = inOwnProcess([&] {
            Files::setStepHook([&](auto, auto) { return steps-- > 0 || (kill(), false); });
            Settings::setInt("se", 70);
        });
        // A fresh process reads the file, so no value still in memory can hide what the kill left
        // behind.
        inOwnProcess([&] {
            EXPECT_EQ(Settings::getInt("se"), finished ? 70 : 40);
            EXPECT_TRUE(Settings::getBool("line"));
        });
    }
    EXPECT_GT(steps, 3);
}

// Anything but a small flat object.
TEST_F(KeyValueStore, ADamagedOneIsKeptAsideAndTheDefaultsAreUsed) {
    // nested(2) gives {"se": [[]]}. A depth of 2000 makes 4008 bytes and is still read as JSON,
    // while the valid object padded to 5009 bytes is refused for its size.
    const auto nested = [](int depth) {
        return "{\"se\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    const std::pair<std::string, std::string> CASES[] = {
        {"{\"se\": 4", "is not JSON"},
        {"[4]", "is not an object"},
        {R"({"se": 4, "line": {"line": true}})", "holds nested values"},
        {nested(2000), "holds nested values"},
        {nested(100000), "is too large"}, // once a crash at every launch
        {"{\"se\": 4}" + std::string(5000, ' '), "is too large"},
    };
    for (const auto& [bytes, fault] : CASES) {
        // A copy left by the previous case would push this one to the name
        // Settings.json.2.damaged.
        std::filesystem::remove(dataDir() + "Settings.json.damaged");
        writeFile("Settings.json", bytes);
        inOwnProcess([&] {
            Settings::setKeys({{"se", Settings::Kind::Int}, {"line", Settings::Kind::Bool}});
            EXPECT_EQ(Settings::getInt("se"), 0);
            EXPECT_THAT(takeErrors(),
                        testing::ElementsAre(testing::HasSubstr(
                            "Settings.json " + fault +
                            ", so the settings start afresh; it is kept as Settings.json.damaged")));
            Settings::setInt("se", 5);
            // The declared kinds bind the writer too: a key of another kind and an undeclared key
            // both throw, and neither reaches the file compared below.
            EXPECT_THROW(Settings::setInt("line", 1), std::logic_error);
            EXPECT_THROW(Settings::setBool("colour", true), std::logic_error);
        });
        EXPECT_EQ(readFile("Settings.json.damaged"), bytes) << fault;
        EXPECT_EQ(readFile("Settings.json"), "{\n  \"se\": 5\n}");
    }
}

// Another version's keys, and its values of other kinds, are kept; a value of another kind reads as absent
// until the game writes its own.
TEST_F(KeyValueStore, KeysAndValuesOfAnotherVersionAreKept) {
    // 4.5 is not whole, 1 is no bool, and 3000000000 is beyond the 2147483647 of a 32-bit int, so
    // all three read as absent.
    const std::string bytes =
        R"({"se": 4.5, "line": 1, "bgm": 3000000000, "currentStage": 2, "colour": "blue", "Memo": true})";
    writeFile("Settings.json", bytes);
    inOwnProcess([this] {
        Settings::setKeys({{"se", Settings::Kind::Int},
                           {"line", Settings::Kind::Bool},
                           {"bgm", Settings::Kind::Int},
                           {"Memo", Settings::Kind::Bool}});
        EXPECT_EQ(Settings::getInt("se"), 0);
        EXPECT_FALSE(Settings::getBool("line"));
        EXPECT_EQ(Settings::getInt("bgm"), 0);
        EXPECT_TRUE(Settings::getBool("Memo"));
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        Settings::setInt("se", 5);
    });
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "Settings.json.damaged"));
    // Comparing parsed objects leaves key order and spacing out of it.
    EXPECT_EQ(
        nlohmann::json::parse(readFile("Settings.json")),
        nlohmann::json::parse(
            R"({"se": 5, "line": 1, "bgm": 3000000000, "currentStage": 2, "colour": "blue", "Memo": true})"));
}

TEST_F(KeyValueStore, AnEarlierDamagedCopyIsNeverOverwritten) {
    writeFile("Settings.json.damaged", "the first");
    writeFile("Settings.json", "the second");
    inOwnProcess([&] {
        EXPECT_EQ(Settings::getInt("se"), 0);
        EXPECT_THAT(takeErrors(),
                    testing::ElementsAre(testing::HasSubstr("it is kept as Settings.json.2.damaged")));
    });
    EXPECT_EQ(readFile("Settings.json.damaged"), "the first");
    EXPECT_EQ(readFile("Settings.json.2.damaged"), "the second");
}

TEST_F(KeyValueStore, AFailedWriteIsReportedAndTriedAgain) {
    // A hook that returns false makes the step fail without ending the process.
    Files::setStepHook([](auto, auto) { return false; });
    Settings::setInt("se", 70);
    EXPECT_EQ(takeErrors().size(), 1);
    Files::setStepHook({});
    // The same value is set again on purpose: a setter that skipped unchanged values would leave
    // the failed write unrepeated.
    Settings::setInt("se", 70);
    EXPECT_THAT(readFile("Settings.json"), testing::HasSubstr("70"));
}
