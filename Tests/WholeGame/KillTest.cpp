#include "Engine/Storage/Files.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Tests/WholeGame/WholeGameTest.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int SHARES = 8;

class Killed : public WholeGameTest {};

using InTheWay = WholeGameTest;

} // namespace

TEST_P(Killed, AtAnyFileOperationOfAPlaythroughANewProcessFinishesTheGame) {
    const auto remains = [&](int kill) { return dataDir() + "kills/" + std::to_string(kill); };
    const auto isOurs = [&](int kill) { return kill / 50 % SHARES == GetParam(); };
    inOwnProcess([&] {
        launch();
        int kills = 0;
        std::string saved, saving = progress();
        // What is on the disk just before an operation is what a kill there would leave.
        Engine::Files::setStepHook([&](std::string_view step, const std::string& path) {
            if (step == "create" && path.ends_with("Condition.csv.new")) // the first file of a save
                saved = std::exchange(saving, progress());
            fs::create_directories(remains(kills));
            if (isOurs(kills)) {
                std::ofstream(remains(kills) + "/either") << saved << ' ' << saving;
                for (const auto& file : fs::directory_iterator(dataDir()))
                    if (file.is_regular_file())
                        fs::copy(file, remains(kills));
            }
            return ++kills;
        });
        Walkthrough(*this).playToTheEnd();
    });

    int kill = 0;
    for (; fs::exists(remains(kill)) && !HasFailure(); ++kill) {
        if (!isOurs(kill))
            continue;
        SCOPED_TRACE("killed at operation " + std::to_string(kill));
        inOwnProcess([&] {
            Playtest::launch({.dataDir = remains(kill)});
            ASSERT_THAT(Engine::Files::read(remains(kill) + "/either").value(),
                        testing::HasSubstr(progress()))
                << "it is neither the last save nor the one that was being written";
            // Most kills within one save recover to the same progress, which need be played out only once.
            const std::string recovered = progress() + (DataManager::getInstance().getKettleFlg() ? "k" : "");
            if (readFile("finished").find(recovered + "\n") != std::string::npos)
                return;
            Walkthrough(*this).playToTheEnd();
            writeFile("finished", readFile("finished") + recovered + "\n");
        });
        fs::remove_all(remains(kill));
    }
    EXPECT_GT(kill, 1000);
    std::cout << "Of " << kill << " kills, this share's gave "
              << std::ranges::count(readFile("finished"), '\n') << " different saves\n";
}

INSTANTIATE_TEST_SUITE_P(, Killed, testing::Range(0, SHARES));

TEST_F(InTheWay, AFolderWhereASaveIsStagedIsSetAsideAndEverySaveCounts) {
    saveAfter(5);
    const std::string items = readFile("Item.csv");
    writeFile("Item.csv.new/in the way", "");
    launch();
    Walkthrough(*this).playToTheEnd();
    EXPECT_NE(readFile("Item.csv"), items);
    EXPECT_TRUE(fs::exists(dataDir() + "Item.csv.new.damaged/in the way"));
}
