/*
 * Checks that a save is kept whole or not at all when the process is killed, the disk fails, files
 * are damaged or something stands in their way. Most tests prepare the data folder, play in a
 * process of its own and judge by what a later process loads, so that nothing left in memory can
 * cover up a loss. Faults come through the step hook of Engine::Files, which is asked before each
 * change to the disk and can kill the process or refuse the change. A hook set in the test itself
 * also holds in the processes that it starts afterwards.
 */
#include "Common/Common.h"
#include "Constants/CsvConstants.h"
#include "Engine/Storage/CommitStore.h"
#include "Engine/Storage/Files.h"
#include "Engine/UI/Text.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/Installation.h"
#include "Manager/ProgressManager.h"
#include "Manager/SavedProgress.h"
#include "Tests/Support/Folders.h"
#include "Tests/Support/GameTest.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace testing;
namespace Files = Engine::Files;

namespace {

// Adds to GameTest the means to kill a save, to damage it and to judge it. The deed that the first
// tests share touches all three tables, so that a save kept only in part shows.
class Saving : public GameTest {
protected:
    // Dies just before this one of the coming changes to the disk, counted from 0.
    void dieAtStep(int step) {
        // The hook counts down its own copy of the step. Given 2 it sees 2, 1 and 0, and so dies
        // before the third change. With fewer changes than that, the process runs to its end,
        // which is how the loops below find out that they have tried every step.
        Files::setStepHook([this, step](std::string_view, const std::string&) mutable {
            if (step-- == 0)
                kill();
            return true;
        });
    }

    void emptyDataDir() const {
        // Tests leave folders and links behind: remove_all takes a folder with its contents, and a
        // link without its target.
        for (const auto& file : std::filesystem::directory_iterator(dataDir()))
            std::filesystem::remove_all(file);
    }

    // One change in each of the three tables, to a state that play reaches.
    static void doDeed() {
        // The tests count on a single save for the whole deed, made by the complate at its end. If
        // each change were saved by itself, a kill between two of them would leave "some".
        Item::createWithId("1020").obtainItem();
        Hint::createWithId("3001").releaseHint();
        Condition::createWithId("2048").complate();
        complate(ConditionType::RED_DRAWER_TOP_OPEN);
    }

    static std::array<bool, 3> tracesOfDeed() {
        return {isGet(ItemType::KEY_SUITCASE), Hint::createWithId("3001").isOpen(),
                isComplate(ConditionType::RED_DRAWER_TOP_OPEN)};
    }

    // What a restart makes of the files: "all" of the deed, "none" of it, or "some".
    // A disk that fails keeps the restart from saving what it recovers, as it says.
    std::string deedAfterRestart(bool diskFails = false) {
        // A new process has to read its tables from the disk. The verdict returns by way of a
        // file, because variables set in the other process do not reach this one.
        inOwnProcess([&] {
            launch();
            if (diskFails)
                takeErrors();
            const auto traces = std::ranges::count(tracesOfDeed(), true);
            writeFile("verdict", traces == 3 ? "all" : traces == 0 ? "none" : "some");
        });
        return readFile("verdict");
    }

    // A copy of the installation whose tables may be changed, in the folder "game"; gives its path.
    std::filesystem::path copyInstallation() const {
        namespace fs = std::filesystem;
        // Only the tables get copied, as only they are changed; the rest is linked. The loop must
        // come before the copy, since it creates the "res" folder that the tables go into.
        const fs::path installed = fs::path(programFolder()) / "..", copy = dataDir() + "game";
        for (const auto& entry : fs::directory_iterator(installed / "res"))
            if (entry.path().filename() != "CsvData") {
                fs::create_directories(copy / "res");
                fs::create_symlink(entry.path(), copy / "res" / entry.path().filename());
            }
        fs::copy(installed / "res/CsvData", copy / "res/CsvData");
        return copy;
    }

    // Saves that progress as the game does, as a commit on whatever is saved already.
    void commitSave(const Save& save) {
        inOwnProcess([&] {
            launch();
            auto files = tablesOf(save);
            // The game keeps the hints under the name Hint.csv whatever the language, while the
            // file on the disk is named after the language.
            files["Hint_English.csv"] = CsvManager::getInstance().getCsvData("Hint.csv").toFileBytes();
            ASSERT_TRUE(SavedProgress::save(files));
        });
    }

    // Changes only the first match. The text must be there: otherwise find gives npos and replace
    // throws, so a case that no longer fits the table cannot pass unnoticed.
    void replaceIn(const std::string& file, const std::string& from, const std::string& to) const {
        std::string bytes = readFile(file);
        writeFile(file, bytes.replace(bytes.find(from), from.size(), to));
    }
};

} // namespace

TEST_F(Saving, IsAllOrNothingWheneverTheProcessDiesAndWheneverTheRestartDiesToo) {
    // The number of verdicts so far is the step at which the deed is killed. The inner loop kills
    // the restart at each of its own steps until one runs through, and the outer loop ends once
    // the deed does.
    std::vector<std::string> verdicts;
    for (bool finished = false; !finished;) {
        // Each kill of the restart is tried on the same remains.
        std::string earlier;
        for (int restartDiesAt = 0;; ++restartDiesAt) {
            // The whole scene is built again in each round, because a restart may already have
            // repaired or changed the files.
            emptyDataDir();
            commitSave({});
            finished = inOwnProcess([&] {
                launch();
                // Set after the launch, so that only the changes of the deed are counted. For the
                // restart below it is set before the launch, whose recovery is what gets killed
                // there.
                dieAtStep(verdicts.size());
                doDeed();
            });
            const bool restarted = inOwnProcess([&] {
                dieAtStep(restartDiesAt);
                launch();
            });
            // A further restart, which nothing disturbs, gives the verdict. It has to be the same
            // wherever the one before it died.
            const std::string verdict = deedAfterRestart();
            EXPECT_TRUE(earlier.empty() || verdict == earlier)
                << "killed at step " << verdicts.size() << " and its restart at step " << restartDiesAt;
            earlier = verdict;
            if (restarted || HasFailure())
                break;
        }
        verdicts.push_back(earlier);
    }
    EXPECT_THAT(verdicts, Each(AnyOf("none", "all")));
    // The first kill comes before anything has changed, and the last round had no kill.
    EXPECT_EQ(verdicts.front(), "none");
    EXPECT_EQ(verdicts.back(), "all");
    // "none" sorts after "all", so descending order means that the verdicts turn from none to all
    // once: none, none, all passes, while none, all, none does not.
    EXPECT_TRUE(std::ranges::is_sorted(verdicts, std::greater{})) << "a save that counted was lost later";
}

TEST_F(Saving, IsAllOrNothingWheneverTheDiskFailsAndTheNextSaveTriesAgain) {
    const auto failFromStep = [](int step) {
        // Unlike a kill, this lasts: given 2, it lets two changes through and refuses the third
        // and all that follow.
        Files::setStepHook([step](std::string_view, const std::string&) mutable { return step-- > 0; });
    };
    // The mark tells that the step lay beyond the last change, as no error came. Emptying the
    // folder removes it, so the loop goes by the mark of the second pass, the one that recovers.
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
                // With the disk working again, one more save has to bring in the whole deed, which
                // is still in memory.
                Files::setStepHook({});
                if (recovers)
                    CsvManager::getInstance().saveAll();
            });
            // With the disk still failing, the restart cannot even finish a save that counts.
            failFromStep(0);
            const std::string verdict = deedAfterRestart(true);
            // Cleared at once, as the next pass has to be able to write its save.
            Files::setStepHook({});
            // After a recovery both choices read "all", so nothing else will do.
            EXPECT_THAT(verdict, AnyOf("all", recovers ? "all" : "none"));
        }
    }
}

TEST_F(Saving, ReportsAFullDiskOnScreenOnceAndPlayGoesOn) {
    start();
    const std::string before = readFile("Condition.csv");
    // Refuses only the step named "write", and so stops the contents from reaching the disk while
    // the other steps go on.
    Files::setStepHook([](std::string_view step, const std::string&) { return step != "write"; });
    complate(ConditionType::BREAD_CUT);
    wait(0.1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("No space left")));
    // The failed save must leave the one before it as it was.
    EXPECT_EQ(readFile("Condition.csv"), before);
    EXPECT_THAT(node<Engine::Text>("FrameLayer/text").getText(), HasSubstr("could not be saved"));
    tap("FrameLayer/Yes");
    // The second failure is still logged, but the player has dismissed the message once and must
    // not get it again.
    complate(ConditionType::KETTLE_FILLED);
    wait(0.1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("No space left")));
    EXPECT_FALSE(findNode("FrameLayer"));
    // Turning round proves that the game still takes input.
    turnTo(BACK);
}

TEST_F(Saving, ReportsEverySaveThatFailsAndTriesAgainInTheBackground) {
    start();
    Files::setStepHook([](std::string_view step, const std::string&) { return step != "write"; });
    complate(ConditionType::BREAD_CUT);
    complate(ConditionType::KETTLE_FILLED);
    // One error for each save, even though the message on screen comes only once.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("No space left"), HasSubstr("No space left")));
    // The failure costs nothing in memory, which is what the later save is made from.
    EXPECT_TRUE(isComplate(ConditionType::BREAD_CUT));
    Files::setStepHook({});
    // Going to the background saves without any new deed. Both flags have to arrive, not just the
    // later one.
    background();
    EXPECT_THAT(readFile("Condition.csv"), AllOf(HasSubstr("2040,1"), HasSubstr("2043,1")));
}

TEST_F(Saving, IgnoresWhatADeadSaveLeftHalfWritten) {
    // A file with this ending is a save still being written. Here it breaks off in the middle of
    // the header, and no record goes with it.
    writeFile("Hint_English.csv.new", "id,te");
    start(); // saves the other two tables
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3001);
    EXPECT_THAT(readFile("Hint_English.csv"),
                StartsWith("id,text,conditionId,conditionKey,isOpen\n3001,The"));
}

// One tap uses up the knife and gives the bread, so a save that held only half of it would leave
// the player stuck. The tap is repeated with a kill at each step until it runs through.
TEST_F(Saving, NeverLosesTheKnifeWithoutGivingTheBread) {
    int kills = 0;
    for (bool finished = false; !finished; ++kills) {
        emptyDataDir();
        finished = inOwnProcess([&] {
            start({.held = {ItemType::KNIFE}});
            go(RIGHT, {"left", "obj"});
            select(ItemType::KNIFE);
            // Set only now, so that the changes to the disk made while starting and walking there
            // are not counted.
            dieAtStep(kills);
            tap("Bread/front");
            EXPECT_TRUE(holds(ItemType::BREAD));
        });
        inOwnProcess([&] {
            launch();
            // Both or neither: either outcome of a kill is right as long as the two flags agree.
            EXPECT_EQ(isUse(ItemType::KNIFE), isGet(ItemType::BREAD)) << "killed at step " << kills;
        });
    }
    // The count also goes up after the round that finished, so this asks for at least ten steps
    // and shows that the kills did fall within a save.
    EXPECT_GT(kills, 10);
}

TEST_F(Saving, ADamagedSaveGivesWayToTheOneBeforeItWhole) {
    struct Case {
        const char *table, *from, *to;
    };
    // Row 1016 is the spring, got and used in the later save. Some cases break the form of the
    // table, by a missing or extra cell, a lost or doubled row, or a broken header. "1016,0,0" is
    // well formed, so only a check of the contents can find it.
    for (const Case& damage : std::initializer_list<Case>{
             {"Item.csv", "1016,1,1", "1016,1"},
             {"Item.csv", "1016,1,1", "1016,0,0"}, // as well formed as before
             {"Item.csv", "1016,1,1", "1016,1,1,0"},
             {"Item.csv", "1016,1,1\n", ""},                     // a row less, cut where a row ends
             {"Item.csv", "1016,1,1\n", "1016,1,1\n1016,1,1\n"}, // an id twice
             {"Item.csv", "id,isGet,isUse", "\x01\xff"},
             {"Condition.csv", "2021,1", "2021,1,"},
             {"Condition.csv", "2056,1\n", ""},
             {"Condition.csv", "\n2105,0", ""}, // the last row, so that the table ends where a row ends
         }) {
        SCOPED_TRACE(std::string(damage.table) + " " + damage.from + " to " + damage.to);
        emptyDataDir();
        const Save before{.complete = {ConditionType::ICE_DISH_FROZEN}, .used = {ItemType::ICE_DISH}};
        // The next commit makes this one the previous save, which is what the restart has to fall
        // back on.
        commitSave(before);
        // Two flags or more apart in each table, so that neither copy is one flag from the other.
        commitSave({.complete = {ConditionType::ICE_DISH_FROZEN, ConditionType::REFRIGERATOR_BOTTOM_OPEN},
                    .held = {ItemType::BANANA},
                    .used = {ItemType::ICE_DISH, ItemType::SPRING}});
        replaceIn(damage.table, damage.from, damage.to);
        const std::string damaged = readFile(damage.table);
        // The name for a damaged copy is already taken, so the game must choose another and not
        // write over it.
        writeFile(std::string(damage.table) + ".damaged", "an earlier copy");

        inOwnProcess([&] {
            resume();
            EXPECT_THAT(takeErrors(),
                        ElementsAre(HasSubstr(std::string(damage.table) + " of the last save is damaged")));
            // All tables go back together: the spring from Item.csv and the refrigerator from
            // Condition.csv are both as in the first save, though only one table was damaged.
            EXPECT_TRUE(isUse(ItemType::ICE_DISH));
            EXPECT_FALSE(isUse(ItemType::SPRING));
            EXPECT_FALSE(isComplate(ConditionType::REFRIGERATOR_BOTTOM_SOLVED));
        });
        EXPECT_EQ(readFile(std::string(damage.table) + ".damaged"), "an earlier copy");
        EXPECT_EQ(readFile(std::string(damage.table) + ".2.damaged"), damaged);
        // The save that is played on was saved anew, and stays whole beside the new one.
        EXPECT_EQ(readFile("Item.csv"), readFile("Item.csv.previous"));
        EXPECT_EQ(readFile("Item.csv"), tablesOf(before).at("Item.csv"));
    }
}

TEST_F(Saving, SetsAsideWhateverIsInTheWayOfASaveAndNeverWritesThroughALink) {
    // The link below leads here. The text in this file shows whether anything was written through
    // it.
    const std::string target = dataDir() + "elsewhere";
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> obstacles{
        {"a folder", [](auto& path) { std::filesystem::create_directories(path + "/in the way"); }},
        {"a pipe", [](auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a link", [&](auto& path) { std::filesystem::create_symlink(target, path); }},
        {"a link to a full disk", [](auto& path) { std::filesystem::create_symlink("/dev/full", path); }},
    };
    for (const char* name : {"Item.csv.new", "Item.csv.previous", "Save.record.new", "Save.record.new.tmp",
                             "Save.record.previous", "Condition.csv.new"})
        for (const auto& [kind, putInPlace] : obstacles) {
            SCOPED_TRACE(std::string(kind) + " at " + name);
            emptyDataDir();
            writeFile("elsewhere", "untouched");
            commitSave({.held = {ItemType::KNIFE}});
            // The commit may have left a file of that name, which must go before the obstacle can
            // take its place.
            std::filesystem::remove_all(dataDir() + name);
            putInPlace(dataDir() + name);
            inOwnProcess([&] {
                resume();
                // Trades the knife for the bread by a real tap, so that the save comes about as in
                // play. The bread must be there after the restart whatever was in the way.
                go(RIGHT, {"left", "obj"});
                select(ItemType::KNIFE);
                tap("Bread/front");
                wait(0.1);
            });
            EXPECT_EQ(readFile("elsewhere"), "untouched");
            inOwnProcess([&] {
                launch();
                EXPECT_TRUE(isGet(ItemType::BREAD));
            });
        }
}

TEST_F(Saving, TakesNoFolderLinkPipeOrHugeFileForATable) {
    // Each of these takes the place of Item.csv. The link leads to the good previous table, so its
    // contents alone would give no reason to refuse it.
    for (const std::function<void(const std::string&)>& putInPlace :
         std::initializer_list<std::function<void(const std::string&)>>{
             [](const std::string& path) { std::filesystem::create_directory(path); },
             [](const std::string& path) { std::filesystem::create_symlink(path + ".previous", path); },
             [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
             [this](const std::string&) {
                 // The rows are good and only line ends follow them, 1,048,576 in all, so it is
                 // the size that has to be noticed.
                 std::string bytes = readFile("Item.csv.previous");
                 writeFile("Item.csv", bytes + std::string(1 << 20, '\n'));
             },
         }) {
        emptyDataDir();
        commitSave({.held = {ItemType::KNIFE}});
        // The bread tells the two saves apart: without it, the earlier one was loaded.
        commitSave({.held = {ItemType::KNIFE, ItemType::BREAD}});
        std::filesystem::remove(dataDir() + "Item.csv");
        putInPlace(dataDir() + "Item.csv");
        inOwnProcess([&] {
            resume();
            EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Item.csv of the last save is damaged")));
            EXPECT_TRUE(holds(ItemType::KNIFE));
            EXPECT_FALSE(holds(ItemType::BREAD));
        });
        // Looks at the entry itself and not at what it leads to, as a link to a regular file would
        // pass otherwise.
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(dataDir() + "Item.csv")));
    }
}

// Without records, a damaged row is read for nothing, and what a later deed rests on is proven done by it.
TEST_F(Saving, ADamagedRowOfASaveWithoutRecordsIsProvenByWhatRestsOnIt) {
    writeLegacySave(
        {.complete = {ConditionType::RED_DRAWER_TOP_SOLVED, ConditionType::FAUCET_SOLVED,
                      ConditionType::REFRIGERATOR_TOP_SOLVED, ConditionType::ICE_DISH_FILLED,
                      ConditionType::ICE_DISH_FROZEN, ConditionType::REFRIGERATOR_BOTTOM_SOLVED},
         .held = {ItemType::BANANA},
         .used = {ItemType::KEY_SUITCASE, ItemType::SPANNER, ItemType::ICE_DISH, ItemType::SPRING}});
    replaceIn("Item.csv", "1016,1,1", "1016,1");
    resume();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("line 17 has 2 cells")));
    // The refrigerator's lock rests on the spring. As it is solved and the banana behind it is
    // held, the spring must have been used, and its flags are restored from that.
    EXPECT_TRUE(isComplate(ConditionType::REFRIGERATOR_BOTTOM_SOLVED));
    EXPECT_TRUE(isUse(ItemType::SPRING));
    EXPECT_TRUE(holds(ItemType::BANANA));
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3019);
}

TEST_F(Saving, TrustsNoCopyOfARowThatIsThereTwice) {
    writeLegacySave({});
    std::string once = readFile("Item.csv"), allFound = once;
    // The position need not move on by hand: the replaced text no longer matches, so the next
    // search finds a later place.
    for (size_t at = 0; (at = allFound.find(",0,0", at)) != std::string::npos;)
        allFound.replace(at, 4, ",1,1");
    // The second copy goes without its header, so every id is there twice, first as found and used
    // and then as neither.
    writeFile("Item.csv", allFound + "\n" + once.substr(once.find('\n') + 1));
    resume();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("there 2 times")));
    // Neither copy is believed, not even for the first or the last of the rows, so the flags stay
    // unset.
    EXPECT_FALSE(isGet(ItemType::EXTINGUISHER));
    EXPECT_FALSE(isUse(ItemType::BONUS_MAGURO));
}

TEST_F(Saving, TakesTheTextsOfHintsForNoConditions) {
    writeLegacySave({.complete = {ConditionType::RED_DRAWER_TOP_SOLVED}, .used = {ItemType::KEY_SUITCASE}});
    const std::string hints = *Files::read(programFolder() + "../res/CsvData/Hint_English.csv");
    // The header now calls the texts conditionId and the ids text, while the rows keep their
    // order. The names of the columns are all there, so only the contents can give the mistake
    // away.
    writeFile("Hint_English.csv", "id,conditionId,text" + hints.substr(hints.find(",conditionKey")));
    resume();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Hint_English.csv of the last save is damaged")));
    // The hint follows from the drawer and the used key, and its text comes from the installed
    // table.
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3005);
    EXPECT_THAT(ProgressManager::getInstance().getHint().getHintText(), StartsWith("Take the spanner"));
}

TEST_F(Saving, TakesAnEmptyTableBesideProgressForDamage) {
    writeLegacySave({.complete = {ConditionType::RED_DRAWER_TOP_SOLVED}, .held = {ItemType::KEY_SUITCASE}});
    // An empty table might pass for a new game, but the solved drawer in the other table speaks
    // against that.
    writeFile("Item.csv", "");
    resume();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("(it is empty)")));
    // Nothing in the save rests on the key yet, so it cannot be proven and has to be taken again;
    // the hint goes back to 3003 to say so.
    EXPECT_FALSE(holds(ItemType::KEY_SUITCASE));
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3003);
}

TEST_F(Saving, ReadsATableOfAnotherVersionWithoutDamage) {
    writeLegacySave({.complete = {ConditionType::RED_DRAWER_TOP_SOLVED},
                     .held = {ItemType::SPANNER},
                     .used = {ItemType::KEY_SUITCASE}});
    // Columns and rows in another order, a row that this version lacks, one of its own missing whose step is
    // still to come, a column of another version's, and line ends from another system.
    replaceIn("Item.csv", "isGet,isUse\n1001,0,0\n1002,0,0",
              "isUse,isGet\r\n1002,0,0\r\n1001,0,0\r\n1109,1,1");
    // With the columns exchanged, "0,1" means got and not used. Rows with two equal flags read the
    // same either way and need no change.
    replaceIn("Item.csv", "1017,1,0", "1017,0,1");
    replaceIn("Item.csv", "1022,0,0\n", "");
    writeFile("Condition.csv", readFile("Condition.csv") + "\r\n\r\n");
    std::string hints = readFile("Hint_English.csv");
    const std::string installed = *Files::read(programFolder() + "../res/CsvData/Hint_English.csv");
    std::string withFileName;
    for (const auto& line : Brisel::Common::splitString(installed, "\n"))
        withFileName +=
            (withFileName.empty() ? "" : "\n") + line + (withFileName.empty() ? ",fileName" : ",hint.png");
    writeFile("Hint_English.csv", withFileName);
    // Has to come before resume, because the lines looked for below are logged while the tables
    // load.
    keepLog();
    resume();
    EXPECT_TRUE(holds(ItemType::SPANNER));
    EXPECT_TRUE(isUse(ItemType::KEY_SUITCASE));
    EXPECT_FALSE(isGet(ItemType::DRUG));
    EXPECT_FALSE(holds(ItemType::EXTINGUISHER));
    // Both are read from the save, and what another version added to the hints is kept.
    EXPECT_THAT(takeLog(), AllOf(Contains(HasSubstr("Item.csv:保存済みデータ")),
                                 Contains(HasSubstr("Hint_English.csv:保存済みデータ"))));
    // The extra column is the last one of the table in memory, so it was not dropped on reading.
    EXPECT_EQ(CsvManager::getInstance().getCsvData("Hint.csv").getKeys().back(), "fileName");
}

TEST_F(Saving, ALegacySaveThatPlayCouldNotHaveLeftIsSalvagedAndSaid) {
    // The spring's row is missing while the boat it winds is wound, and a bait is held that nothing gave.
    writeLegacySave(
        {.complete = {ConditionType::RED_DRAWER_TOP_SOLVED, ConditionType::FAUCET_SOLVED,
                      ConditionType::REFRIGERATOR_TOP_SOLVED, ConditionType::ICE_DISH_FILLED,
                      ConditionType::ICE_DISH_FROZEN, ConditionType::REFRIGERATOR_BOTTOM_SOLVED},
         .used = {ItemType::KEY_SUITCASE, ItemType::SPANNER, ItemType::ICE_DISH, ItemType::SPRING}});
    // Two faults of opposite kinds: a row that other progress proves, which is to be restored, and
    // below it an item without any ground, which is to be taken away.
    replaceIn("Item.csv", "1016,1,1\n", "");
    replaceIn("Item.csv", "1011,0,0", "1011,1,0");
    inOwnProcess([&] {
        launch();
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("play cannot have left it so")));
        EXPECT_TRUE(isComplate(ConditionType::REFRIGERATOR_BOTTOM_SOLVED));
        EXPECT_TRUE(isUse(ItemType::SPRING));
        EXPECT_FALSE(isGet(ItemType::BOND));
        // Playing on to the end shows that the salvaged state is one from which the game can be
        // finished.
        EXPECT_EQ(runCommand(*this, "finish"), R"({"ok":true,"finished":true})");
    });
}

TEST_F(Saving, CommitsEveryTableTogetherWhicheverOneIsSaved) {
    start();
    Item::createWithId("1002").obtainItem();
    complate(ConditionType::BREAD_CUT);
    // Names the table that was not changed. The restart still has to find the knife and the cut
    // bread, which belong to the other two.
    ASSERT_TRUE(CsvManager::getInstance().save("Hint.csv"));
    inOwnProcess([&] {
        launch();
        EXPECT_TRUE(isGet(ItemType::KNIFE));
        EXPECT_TRUE(isComplate(ConditionType::BREAD_CUT));
    });
}

TEST_F(Saving, LeavesTheSaveAloneWhenTheInstallationIsDamaged) {
    namespace fs = std::filesystem;
    const fs::path installed = fs::path(programFolder()) / "..", copy = copyInstallation();
    commitSave({.held = {ItemType::BREAD}});
    // Kept to show that the failed launches below do not touch the save.
    const std::string save = readFile("Item.csv");

    // An empty damage stands for a file that is removed; any other text replaces the contents.
    for (const auto& [table, damage] :
         std::initializer_list<std::pair<std::string, std::string>>{{"Item.csv", ""},
                                                                    {"Item.csv", "id,isGet,isUse\n1001,0"},
                                                                    {"Hint.csv", "\xff"},
                                                                    {"Checksums.txt", ""}}) {
        SCOPED_TRACE(table + " as " + damage);
        // Puts all tables back first, so that only one is damaged in each round and the message
        // can name it. Files are there already, hence the option to overwrite them.
        fs::copy(installed / "res/CsvData", copy / "res/CsvData",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        if (damage.empty())
            fs::remove(copy / "res/CsvData" / table);
        else
            std::ofstream(copy / "res/CsvData" / table) << damage;
        inOwnProcess([&] {
            EXPECT_THAT([&] { Playtest::launch({.dataDir = dataDir(), .resourceRoot = copy}); },
                        ThrowsMessage<Installation::InstallationError>(
                            AllOf(HasSubstr("installation is damaged"), HasSubstr(table))));
        });
        // The fault lies with the installation, so the save must neither be rewritten nor set
        // aside as damaged.
        EXPECT_EQ(readFile("Item.csv"), save);
        EXPECT_FALSE(fs::exists(dataDir() + "Item.csv.damaged"));
    }
}

TEST_F(Saving, AKillDuringTheFirstRunCannotLeaveTheGameMute) {
    int step = 0;
    for (bool finished = false; !finished; ++step) {
        emptyDataDir();
        finished = inOwnProcess([&] {
            // Set before the first getInstance, since that call creates the settings and writes
            // their first values.
            dieAtStep(step);
            DataManager::getInstance();
        });
        inOwnProcess([] {
            // Whatever a kill left behind, the next run must read full volume and not a missing
            // value as 0.
            EXPECT_EQ(DataManager::getInstance().getSeVolume(), 100);
            EXPECT_EQ(DataManager::getInstance().getBgmVolume(), 100);
        });
    }
    // The last round adds one as well, so at least three steps were tried.
    EXPECT_GT(step, 3);
}

TEST_F(Saving, KeepsAndSavesAColumnThatTheInstalledHintsCarry) {
    namespace fs = std::filesystem;
    const fs::path tables = copyInstallation() / "res/CsvData";
    std::string hints, sums;
    // The first line, the header, gets the new column's name, and each row after it a value.
    for (const auto& line : Brisel::Common::splitString(*Files::read(tables / "Hint_English.csv"), "\n"))
        hints += (hints.empty() ? line + ",fileName" : "\n" + line + ",hint.png");
    std::ofstream(tables / "Hint_English.csv", std::ios::trunc) << hints;
    // As the build writes it beside the tables.
    for (const auto& table : {"Condition.csv", "FileName.csv", "Hint.csv", "Hint_English.csv", "Item.csv"})
        sums += Engine::checksumLine(table, *Files::read(tables / table));
    std::ofstream(tables / Engine::CHECKSUMS_FILE, std::ios::trunc) << sums;

    // Two steps up from "res/CsvData" is the root of the copy.
    Playtest::launch({.dataDir = dataDir(), .resourceRoot = tables.parent_path().parent_path()});
    // Saving the items writes the hints too, which is how the added column gets into the save.
    ASSERT_TRUE(CsvManager::getInstance().save("Item.csv"));
    EXPECT_THAT(readFile("Hint_English.csv"),
                StartsWith("id,text,conditionId,conditionKey,isOpen,fileName\n"));
    EXPECT_THAT(readFile("Hint_English.csv"), HasSubstr(",0,hint.png\n"));
}
