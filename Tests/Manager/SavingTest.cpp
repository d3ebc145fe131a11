#include "Common/SaveFiles.h"
#include "Engine/Storage/Files.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SavedProgress.h"
#include "Tests/Support/Folders.h"
#include "Tests/Support/GameTest.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using namespace testing;
namespace Files = Engine::Files;

namespace {

class Saving : public GameTest {
protected:
    // Dies just before this one of the coming changes to the disk, counted from 0.
    void dieAtStep(int step) {
        Files::setStepHook([this, step](std::string_view, const std::string&) mutable {
            if (step-- == 0)
                kill();
            return true;
        });
    }

    void emptyDataDir() const {
        for (const auto& file : std::filesystem::directory_iterator(dataDir()))
            std::filesystem::remove(file);
    }

    // One change in each of the three tables.
    static void doDeed() {
        Item::createWithId("1002").obtainItem();
        Hint::createWithId("3001").releaseHint();
        complate(ConditionType::BREAD_CUT);
    }

    static std::array<bool, 3> tracesOfDeed() {
        return {isGet(ItemType::KNIFE), Hint::createWithId("3001").isOpen(),
                isComplate(ConditionType::BREAD_CUT)};
    }

    // What a restart makes of the files: "all" of the deed, "none" of it, or "some".
    std::string deedAfterRestart() {
        inOwnProcess([&] {
            launch();
            const auto traces = std::ranges::count(tracesOfDeed(), true);
            writeFile("verdict", traces == 3 ? "all" : traces == 0 ? "none" : "some");
        });
        return readFile("verdict");
    }

    void replaceIn(const std::string& file, const std::string& from, const std::string& to) const {
        std::string bytes = readFile(file);
        writeFile(file, bytes.replace(bytes.find(from), from.size(), to));
    }
};

} // namespace

TEST_F(Saving, IsAllOrNothingWheneverTheProcessDies) {
    std::vector<std::string> verdicts;
    for (bool finished = false; !finished;) {
        emptyDataDir();
        writeSave({});
        finished = inOwnProcess([&] {
            launch();
            dieAtStep(verdicts.size());
            doDeed();
        });
        // The restart that has to finish the job dies too.
        inOwnProcess([&] {
            dieAtStep(1);
            SaveFiles::read("Item.csv");
        });
        verdicts.push_back(deedAfterRestart());
    }
    EXPECT_THAT(verdicts, Each(AnyOf("none", "all")));
    EXPECT_EQ(verdicts.front(), "none");
    EXPECT_EQ(verdicts.back(), "all");
    EXPECT_TRUE(std::ranges::is_sorted(verdicts, std::greater{})) << "a save that counted was lost later";
}

TEST_F(Saving, IsAllOrNothingWheneverTheDiskFailsAndTheNextSaveTriesAgain) {
    const auto failFromStep = [](int step) {
        Files::setStepHook([step](std::string_view, const std::string&) mutable { return step-- > 0; });
    };
    for (int step = 0; !HasFailure() && readFile("unhindered").empty(); ++step) {
        for (const bool recovers : {false, true}) {
            SCOPED_TRACE(step);
            emptyDataDir();
            writeSave({});
            inOwnProcess([&] {
                launch();
                failFromStep(step);
                doDeed();
                if (takeErrors().empty())
                    writeFile("unhindered", "yes");
                Files::setStepHook({});
                if (recovers)
                    CsvManager::getInstance().saveAll();
            });
            // With the disk still failing, the restart cannot even finish a save that counts.
            failFromStep(0);
            const std::string verdict = deedAfterRestart();
            Files::setStepHook({});
            EXPECT_THAT(verdict, AnyOf("all", recovers ? "all" : "none"));
        }
    }
}

TEST_F(Saving, ReportsAFullDiskAndPlayGoesOn) {
    start();
    const std::string before = readFile("Condition.csv");
    Files::setStepHook([](std::string_view step, const std::string&) { return step != "write"; });
    complate(ConditionType::BREAD_CUT);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("No space left")));
    EXPECT_EQ(readFile("Condition.csv"), before);
    EXPECT_FALSE(Files::exists(dataDir() + "Condition.csv.new"));
    turnTo(BACK);
}

TEST_F(Saving, ReportsEverySaveThatFailsAndTriesAgainInTheBackground) {
    start();
    Files::setStepHook([](std::string_view step, const std::string&) { return step != "write"; });
    complate(ConditionType::BREAD_CUT);
    complate(ConditionType::KETTLE_FILLED);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("No space left"), HasSubstr("No space left")));
    EXPECT_TRUE(isComplate(ConditionType::BREAD_CUT));
    Files::setStepHook({});
    background();
    EXPECT_THAT(readFile("Condition.csv"), AllOf(HasSubstr("2040,1"), HasSubstr("2043,1")));
}

TEST_F(Saving, IgnoresWhatADeadSaveLeftHalfWritten) {
    writeFile("Hint_English.csv.new", "id,te");
    start(); // saves the other two tables
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3001);
    EXPECT_THAT(readFile("Hint_English.csv"),
                StartsWith("id,text,conditionId,conditionKey,isOpen\n3001,The"));
}

TEST_F(Saving, NeverLosesTheKnifeWithoutGivingTheBread) {
    int kills = 0;
    for (bool finished = false; !finished; ++kills) {
        emptyDataDir();
        finished = inOwnProcess([&] {
            start({.held = {ItemType::KNIFE}});
            go(RIGHT, {"left", "obj"});
            select(ItemType::KNIFE);
            dieAtStep(kills);
            tap("Bread/front");
            EXPECT_TRUE(holds(ItemType::BREAD));
        });
        inOwnProcess([&] {
            launch();
            EXPECT_EQ(isUse(ItemType::KNIFE), isGet(ItemType::BREAD)) << "killed at step " << kills;
        });
    }
    EXPECT_GT(kills, 10);
}

// The save before the last one, as the commit leaves it beside the last.
void keepAsPrevious(const std::string& dataDir) {
    for (const char* table : {"Item.csv", "Condition.csv"})
        std::filesystem::rename(dataDir + table, dataDir + table + ".previous");
}

TEST_F(Saving, ADamagedSaveGivesWayToTheOneBeforeItWhole) {
    struct Case {
        const char *table, *from, *to;
    };
    for (const Case& damage : std::initializer_list<Case>{
             {"Item.csv", "1016,1,1", "1016,1"},
             {"Item.csv", "1016,1,1", "1016,yes,1"},
             {"Item.csv", "1016,1,1", "1016,1,1,0"},
             {"Item.csv", "1016,1,1", "1016x,1,1"},
             {"Item.csv", "1016,1,1\n", ""},                     // a row less than before
             {"Item.csv", "1016,1,1", "9016,1,1"},               // and one that no table has
             {"Item.csv", "1016,1,1\n", "1016,1,1\n1016,1,1\n"}, // an id twice
             {"Item.csv", "id,isGet,isUse", "\x01\xff"},
             {"Item.csv", "id,isGet,isUse", "id,isGet,isUsed"},
             {"Condition.csv", "2021,1", "2021,1,"},
             {"Condition.csv", "2056,1\n", ""},
             {"Condition.csv", "id,isComplate", "id,isComplate,isComplate"},
         }) {
        SCOPED_TRACE(std::string(damage.table) + " " + damage.from + " to " + damage.to);
        emptyDataDir();
        writeSave({.complete = {ConditionType::ICE_DISH_FROZEN}, .used = {ItemType::ICE_DISH}});
        keepAsPrevious(dataDir());
        writeSave({.complete = {ConditionType::ICE_DISH_FROZEN, ConditionType::REFRIGERATOR_BOTTOM_SOLVED},
                   .used = {ItemType::ICE_DISH, ItemType::SPRING}});
        replaceIn(damage.table, damage.from, damage.to);
        const std::string damaged = readFile(damage.table);
        writeFile(std::string(damage.table) + ".damaged", "an earlier copy");

        inOwnProcess([&] {
            resume();
            EXPECT_THAT(takeErrors(),
                        ElementsAre(HasSubstr(std::string(damage.table) + " of the last save is damaged")));
            EXPECT_TRUE(isUse(ItemType::ICE_DISH));
            EXPECT_FALSE(isGet(ItemType::SPRING));
            EXPECT_FALSE(isComplate(ConditionType::REFRIGERATOR_BOTTOM_SOLVED));
        });
        EXPECT_EQ(readFile(std::string(damage.table) + ".damaged"), "an earlier copy");
        EXPECT_EQ(readFile(std::string(damage.table) + ".2.damaged"), damaged);
        // The save that was played on is still there, whole, beside the new one.
        const std::string played = readFile("Item.csv.previous");
        writeSave({.complete = {ConditionType::ICE_DISH_FROZEN}, .used = {ItemType::ICE_DISH}});
        EXPECT_EQ(played, readFile("Item.csv"));
    }
}

TEST_F(Saving, TakesNoFolderLinkPipeOrHugeFileForATable) {
    for (const std::function<void(const std::string&)>& putInPlace :
         std::initializer_list<std::function<void(const std::string&)>>{
             [](const std::string& path) { std::filesystem::create_directory(path); },
             [](const std::string& path) { std::filesystem::create_symlink(path + ".previous", path); },
             [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
             [this](const std::string&) {
                 std::string bytes = readFile("Item.csv.previous");
                 writeFile("Item.csv", bytes + std::string(SaveFiles::LARGEST_FILE, '\n'));
             },
         }) {
        emptyDataDir();
        writeSave({.held = {ItemType::KNIFE}});
        keepAsPrevious(dataDir());
        writeSave({.held = {ItemType::KNIFE, ItemType::BREAD}});
        std::filesystem::remove(dataDir() + "Item.csv");
        putInPlace(dataDir() + "Item.csv");
        inOwnProcess([&] {
            resume();
            EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Item.csv of the last save is damaged")));
            EXPECT_TRUE(holds(ItemType::KNIFE));
            EXPECT_FALSE(holds(ItemType::BREAD));
        });
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(dataDir() + "Item.csv")));
    }
}

TEST_F(Saving, WithNoSoundSaveLeftKeepsTheRunOfHintsThatAreSurelyDone) {
    // Hints up to the spring's, which the damage hides, and then one more.
    writeSave({.complete = {ConditionType::RED_DRAWER_TOP_SOLVED, ConditionType::FAUCET_SOLVED,
                            ConditionType::REFRIGERATOR_TOP_SOLVED, ConditionType::ICE_DISH_FILLED,
                            ConditionType::ICE_DISH_FROZEN, ConditionType::REFRIGERATOR_BOTTOM_SOLVED},
               .held = {ItemType::BANANA},
               .used = {ItemType::KEY_SUITCASE, ItemType::SPANNER, ItemType::ICE_DISH, ItemType::SPRING}});
    replaceIn("Item.csv", "1016,1,1", "1016,1");
    resume();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("played on from the hint 3015")));
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3015);
    EXPECT_TRUE(isComplate(ConditionType::ICE_DISH_FROZEN));
    EXPECT_TRUE(holds(ItemType::BANANA));
    EXPECT_FALSE(isComplate(ConditionType::REFRIGERATOR_BOTTOM_SOLVED));
}

TEST_F(Saving, TrustsNoCopyOfARowThatIsThereTwice) {
    writeSave({});
    std::string once = readFile("Item.csv"), allFound = once;
    for (size_t at = 0; (at = allFound.find(",0,0", at)) != std::string::npos;)
        allFound.replace(at, 4, ",1,1");
    writeFile("Item.csv", allFound + "\n" + once.substr(once.find('\n') + 1));
    resume();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("there 2 times")));
    EXPECT_FALSE(isGet(ItemType::EXTINGUISHER));
    EXPECT_FALSE(isUse(ItemType::BONUS_MAGURO));
}

TEST_F(Saving, TakesTheTextsOfHintsForNoConditions) {
    writeSave({.complete = {ConditionType::RED_DRAWER_TOP_SOLVED}, .used = {ItemType::KEY_SUITCASE}});
    const std::string hints = *Files::read(programFolder() + "../res/CsvData/Hint_English.csv");
    writeFile("Hint_English.csv", "id,conditionId,text" + hints.substr(hints.find(",conditionKey")));
    resume();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Hint_English.csv of the last save is damaged")));
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3005);
    EXPECT_THAT(ProgressManager::getInstance().getHint().getHintText(), StartsWith("Take the spanner"));
}

TEST_F(Saving, TakesAnEmptyTableBesideProgressForDamage) {
    writeSave({.complete = {ConditionType::RED_DRAWER_TOP_SOLVED}, .held = {ItemType::KEY_SUITCASE}});
    writeFile("Item.csv", "");
    resume();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("(it is empty)")));
    EXPECT_FALSE(holds(ItemType::KEY_SUITCASE));
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3003);
}

TEST_F(Saving, ReadsATableOfAnotherVersionWithoutDamage) {
    writeSave({.held = {ItemType::BREAD, ItemType::SPANNER}});
    keepAsPrevious(dataDir());
    writeSave({.held = {ItemType::BREAD, ItemType::SPANNER}, .used = {ItemType::KNIFE}});
    // Columns and rows in another order, a row that this version lacks, one of its own missing, and line ends
    // from another system.
    replaceIn("Item.csv", "isGet,isUse\n1001,0,0\n1002,1,1",
              "isUse,isGet\r\n1002,1,1\r\n1001,0,0\r\n1109,1,1");
    replaceIn("Item.csv", "1017,1,0", "1017,0,1");
    replaceIn("Item.csv", "1003,1,0\n", "");
    replaceIn("Item.csv.previous", "1003,1,0\n", "");
    writeFile("Condition.csv", readFile("Condition.csv") + "\r\n");
    resume();
    EXPECT_TRUE(holds(ItemType::SPANNER));
    EXPECT_TRUE(isUse(ItemType::KNIFE));
    EXPECT_FALSE(isGet(ItemType::BREAD));
    EXPECT_FALSE(holds(ItemType::EXTINGUISHER));
}

TEST_F(Saving, LeavesTheSaveAloneWhenTheInstallationIsDamaged) {
    namespace fs = std::filesystem;
    const fs::path installed = fs::path(programFolder()) / "..", copy = dataDir() + "game";
    for (const auto& entry : fs::directory_iterator(installed / "res"))
        if (entry.path().filename() != "CsvData") {
            fs::create_directories(copy / "res");
            fs::create_symlink(entry.path(), copy / "res" / entry.path().filename());
        }
    fs::copy(installed / "res/CsvData", copy / "res/CsvData");
    writeSave({.held = {ItemType::BREAD}});
    const std::string save = readFile("Item.csv");
    // Not even an unfinished save is finished.
    writeFile("Item.csv.new", "id,isGet,isUse\n1001,1,0");
    writeFile("Save.commit", "Item.csv\n");

    for (const auto& [table, damage] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Item.csv", ""}, {"Item.csv", "id,isGet,isUse\n1001,0"}, {"Hint.csv", "\xff"}}) {
        SCOPED_TRACE(table + " as " + damage);
        fs::copy(installed / "res/CsvData", copy / "res/CsvData",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        if (damage.empty())
            fs::remove(copy / "res/CsvData" / table);
        else
            std::ofstream(copy / "res/CsvData" / table) << damage;
        inOwnProcess([&] {
            EXPECT_THAT([&] { Playtest::launch({.dataDir = dataDir(), .resourceRoot = copy}); },
                        ThrowsMessage<SavedProgress::InstallationError>(
                            AllOf(HasSubstr("installation is damaged"), HasSubstr(table))));
        });
        EXPECT_EQ(readFile("Item.csv"), save);
        EXPECT_FALSE(fs::exists(dataDir() + "Item.csv.damaged"));
        EXPECT_TRUE(fs::exists(dataDir() + "Save.commit"));
    }
}

TEST_F(Saving, AKillDuringTheFirstRunCannotLeaveTheGameMute) {
    int step = 0;
    for (bool finished = false; !finished; ++step) {
        emptyDataDir();
        finished = inOwnProcess([&] {
            dieAtStep(step);
            DataManager::getInstance();
        });
        inOwnProcess([] {
            EXPECT_EQ(DataManager::getInstance().getSeVolume(), 100);
            EXPECT_EQ(DataManager::getInstance().getBgmVolume(), 100);
        });
    }
    EXPECT_GT(step, 3);
}
