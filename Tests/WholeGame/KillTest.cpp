/*
 * Ends the game just before a chosen change to the disk and checks that a new launch on the
 * remaining files recovers the expected progress. A playthrough under a step hook first lays down,
 * for the operations of this share, copies of the files as a kill there would leave them; later
 * processes launch on those copies. In these kill tests a child process cannot set its parent's
 * variables, so results come back through files in the data folder. The other tests put a folder
 * in the way of a staged file, and kill launches that repair damaged saves.
 */
#include "Engine/Storage/Files.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Tests/WholeGame/WholeGameTest.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int SHARES = 8;

class Killed : public WholeGameTest {
protected:
    // A fresh copy of the folder's files, in its subfolder "again", to be killed in; gives its path.
    static std::string againIn(const std::string& folder) {
        const std::string again = folder + "/again";
        fs::remove_all(again);
        fs::create_directories(again);
        // The iterator also meets "again", which lies inside the folder; taking regular files
        // alone keeps it from being copied into itself.
        for (const auto& file : fs::directory_iterator(folder))
            if (file.is_regular_file())
                fs::copy(file, again);
        return again;
    }

    // Dies just before this one of the coming changes to the disk, counted from 0.
    void dieAt(int step) {
        // The hook owns its count, which goes down from call to call: with 2, two operations pass
        // and the third is the kill. A launch with fewer operations than that runs to its end,
        // which tells the loops below that they are past the last one.
        Engine::Files::setStepHook([this, step](std::string_view, const std::string&) mutable {
            if (step-- == 0)
                kill();
            return true;
        });
    }
};

using InTheWay = WholeGameTest;

} // namespace

TEST_P(Killed, AtAnyFileOperationOfAPlaythroughANewProcessFinishesTheGame) {
    const auto remains = [&](int kill) { return dataDir() + "kills/" + std::to_string(kill); };
    // Operations are dealt out in blocks of 50: 120 / 50 is 2, so share 2 takes it, while 425 / 50
    // is 8, which comes round to share 0.
    const auto isOurs = [&](int kill) { return kill / 50 % SHARES == GetParam(); };
    inOwnProcess([&] {
        launch();
        int kills = 0;
        std::string saved, saving = progress();
        bool committing = false;
        // What is on the disk just before an operation is what a kill there would leave.
        Engine::Files::setStepHook([&](std::string_view step, const std::string& path) {
            // A save stages what it changes, then its record, and ends by putting the record in its place.
            if (!committing && (path.ends_with(".new") || path.ends_with(".new.tmp")))
                saved = std::exchange(saving, progress());
            // Stays true from a save's first staged path to the rename of its record, so the two
            // progresses shift once per save, however many files it stages. With A saved and B
            // being written, "either" holds "A B".
            committing = (committing || path.ends_with(".new") || path.ends_with(".new.tmp")) &&
                         !(step == "rename" && path.ends_with("/Save.record"));
            // Made for the other shares' operations too, though left empty: the loop below takes
            // the first missing number for the end of the playthrough.
            fs::create_directories(remains(kills));
            if (isOurs(kills)) {
                std::ofstream(remains(kills) + "/either") << saved << ' ' << saving;
                for (const auto& file : fs::directory_iterator(dataDir()))
                    if (file.is_regular_file())
                        fs::copy(file, remains(kills));
            }
            // Never zero after the increment, so it also serves as the true that a hook returns.
            return ++kills;
        });
        Walkthrough(*this).playToTheEnd();
    });

    int kill = 0, secondKills = 0;
    for (; fs::exists(remains(kill)) && !HasFailure(); ++kill) {
        if (!isOurs(kill))
            continue;
        SCOPED_TRACE("killed at operation " + std::to_string(kill));
        std::string recovered;
        inOwnProcess([&] {
            // Launched on a copy, since a launch may change the files and the same remains are
            // needed again for each second kill.
            Playtest::launch({.dataDir = againIn(remains(kill))});
            ASSERT_THAT(Engine::Files::read(remains(kill) + "/either").value(),
                        testing::HasSubstr(progress()))
                << "it is neither the last save nor the one that was being written";
            writeFile("recovered", progress());
        });
        recovered = readFile("recovered");
        // The launch that recovers is killed too, at each of its own operations.
        for (int again = 0;; ++again) {
            const bool launched = inOwnProcess([&] {
                const std::string folder = againIn(remains(kill));
                dieAt(again);
                Playtest::launch({.dataDir = folder});
            });
            inOwnProcess([&] {
                // Not a fresh copy: this launch gets what the killed one left behind.
                Playtest::launch({.dataDir = remains(kill) + "/again"});
                EXPECT_EQ(progress(), recovered) << "and its launch killed at operation " << again;
            });
            // The round whose launch ran to its end has been checked as well, but is not counted
            // as a kill.
            if (launched || HasFailure())
                break;
            ++secondKills;
        }
        inOwnProcess([&] {
            // The last use of these remains, so they are played on directly and then removed.
            Playtest::launch({.dataDir = remains(kill)});
            // Most kills within one save recover to the same progress, which need be played out only once.
            const std::string played = progress() + (DataManager::getInstance().getKettleFlg() ? "k" : "");
            if (readFile("finished").find(played + "\n") != std::string::npos)
                return;
            Walkthrough(*this).playToTheEnd();
            writeFile("finished", readFile("finished") + played + "\n");
        });
        fs::remove_all(remains(kill));
    }
    // Every share walks over all the folders, so this is the length of the whole playthrough.
    // Without it, a hook that was never called would leave nothing to check and the test would
    // pass.
    EXPECT_GT(kill, 1000);
    std::cout << "Of " << kill << " kills, this share's gave "
              << std::ranges::count(readFile("finished"), '\n')
              << " different saves, and their launches were killed " << secondKills << " times more\n";
}

INSTANTIATE_TEST_SUITE_P(, Killed, testing::Range(0, SHARES));

TEST_F(InTheWay, AFolderWhereASaveIsStagedIsSetAsideAndEverySaveCounts) {
    saveAfter(5);
    const std::string items = readFile("Item.csv");
    // Makes a folder of the very name under which the next Item.csv is staged, with a file inside
    // to show later that its content was kept.
    writeFile("Item.csv.new/in the way", "");
    launch();
    Walkthrough(*this).playToTheEnd();
    EXPECT_NE(readFile("Item.csv"), items);
    EXPECT_TRUE(fs::exists(dataDir() + "Item.csv.new.damaged/in the way"));
}

namespace {

using Recovering = Killed;

// Copies the files of one folder into another, made afresh.
void copyFolder(const std::string& from, const std::string& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& file : fs::directory_iterator(from))
        if (file.is_regular_file())
            fs::copy(file, to);
}

} // namespace

TEST_F(Recovering, AKillAnywhereInARecoveryOrASalvageOrInTheLaunchAfterItEndsInTheSameGame) {
    saveAfter(40);
    // Takes the last ",1" off the first ",1,1", so a row "7,1,1" becomes "7,1", one field short.
    // The save must have such a row.
    const auto cutARow = [](std::string bytes) { return bytes.erase(bytes.find(",1,1") + 2, 2); };
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> damages{
        {"the last save damaged",
         [&](const std::string& dir) {
             std::string items = *Engine::Files::read(dir + "Item.csv");
             std::ofstream(dir + "Item.csv") << cutARow(items);
         }},
        {"both saves damaged",
         [&](const std::string& dir) {
             for (const char* copy : {"Item.csv", "Item.csv.previous"}) {
                 std::string items = *Engine::Files::read(dir + copy);
                 std::ofstream(dir + copy) << cutARow(items);
             }
         }},
        {"a damaged save without records",
         [&](const std::string& dir) {
             for (const auto& file : fs::directory_iterator(dir))
                 if (file.path().filename().string().starts_with("Save.record"))
                     fs::remove(file);
             std::string items = *Engine::Files::read(dir + "Item.csv");
             std::ofstream(dir + "Item.csv") << cutARow(items);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const std::string damaged = dataDir() + "damaged/", killed = dataDir() + "killed/",
                          again = dataDir() + "again/";
        copyFolder(dataDir(), damaged);
        damage(damaged);
        inOwnProcess([&] {
            copyFolder(damaged, again);
            Playtest::launch({.dataDir = again});
            takeErrors();
            writeFile("recovered", progress());
            // Only this undisturbed recovery is played to the end; the killed ones need just match
            // its progress, which was written down before finishing.
            EXPECT_EQ(runCommand(*this, "finish"), R"({"ok":true,"finished":true})");
        });
        const std::string recovered = readFile("recovered");
        int kills = 0;
        // The round in which the recovery is no longer killed still runs the inner loop, which
        // covers the launch after it. A recovery of 3 operations thus gives 4 rounds, the least
        // that the check at the end accepts.
        for (bool recovering = true; recovering && !HasFailure(); ++kills) {
            copyFolder(damaged, killed);
            recovering = !inOwnProcess([&] {
                dieAt(kills);
                Playtest::launch({.dataDir = killed});
                takeErrors();
            });
            for (int second = 0; !HasFailure(); ++second) {
                copyFolder(killed, again);
                const bool launched = inOwnProcess([&] {
                    dieAt(second);
                    Playtest::launch({.dataDir = again});
                    takeErrors();
                });
                inOwnProcess([&] {
                    Playtest::launch({.dataDir = again});
                    takeErrors();
                    EXPECT_EQ(progress(), recovered)
                        << "killed at operation " << kills << ", then at " << second;
                });
                if (launched)
                    break;
            }
        }
        EXPECT_GT(kills, 3);
    }
}
