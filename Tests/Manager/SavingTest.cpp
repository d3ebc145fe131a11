#include "Engine/Storage/Files.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Tests/Support/GameTest.h"

#include <filesystem>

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
            CsvManager::getInstance().getCsvData("Item.csv");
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

TEST_F(Saving, IgnoresWhatADeadSaveLeftHalfWritten) {
    writeFile("Hint_English.csv.new", "id,te");
    start(); // saves the other two tables
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3001);
    EXPECT_EQ(readFile("Hint_English.csv"), "");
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

TEST_F(Saving, KeepsTheSoundRowsOfADamagedTable) {
    struct Case {
        const char *from, *to;
        bool keepsBread, keepsSpanner;
    };
    for (const Case& damage : std::initializer_list<Case>{
             {"1003,1,0", "1003,1", false, true},
             {"1003,1,0", "1003,yes,0", false, true},
             {"1003,1,0", "1003,1,", false, true},
             {"1003,1,0", "1003,1,0,0", false, true},
             {"1003,1,0\n", "", false, true},
             {"1003,1,0", "9003,1,0", false, true},
             {"1017,1,0\n", "1017,1,0\n\n1017,0,0\n", true, true},
             {"id,isGet,isUse", "\x01\xff", true, true},
             {"id,isGet,isUse\n", "", true, true},
             {"1016,0,0", nullptr, true, false}, // cut off in this row
         }) {
        SCOPED_TRACE(damage.from);
        emptyDataDir();
        writeSave({.held = {ItemType::BREAD, ItemType::SPANNER}});
        if (const std::string whole = readFile("Item.csv"); damage.to)
            replaceIn("Item.csv", damage.from, damage.to);
        else
            writeFile("Item.csv", whole.substr(0, whole.find(damage.from) + 6));
        const std::string damaged = readFile("Item.csv");

        inOwnProcess([&] {
            resume();
            EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Item.csv is damaged")));
        });
        EXPECT_EQ(readFile("Item.csv.damaged"), damaged);
        const std::string mended = readFile("Item.csv");
        writeSave({.held = {damage.keepsBread ? ItemType::BREAD : ItemType::NONE,
                            damage.keepsSpanner ? ItemType::SPANNER : ItemType::NONE}});
        EXPECT_EQ(mended, readFile("Item.csv"));
    }
}

TEST_F(Saving, DoesNotTakeCutOffConditionsOrHintsForComplete) {
    writeFile("Condition.csv", "id,isComplate\n2001,1\n2002,");
    writeFile("Hint_English.csv", "id,text,conditionId,conditionKey,isOpen\n3001,The top dra");
    resume();
    EXPECT_FALSE(isBonusStage());
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3001);
    EXPECT_THAT(takeErrors(), SizeIs(2));
}

TEST_F(Saving, SeesNoDamageInALastLineEndOtherColumnOrdersOrAnEmptyFile) {
    writeSave({.used = {ItemType::BREAD}});
    replaceIn("Item.csv", "isGet,isUse\n1001,0,0", "isUse,isGet\r\n1001,0,1");
    writeFile("Condition.csv", readFile("Condition.csv") + "\r\n");
    writeFile("Hint_English.csv", "");
    resume();
    EXPECT_TRUE(holds(ItemType::EXTINGUISHER));
    EXPECT_EQ(ProgressManager::getInstance().getHint().getHintId(), 3001);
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
