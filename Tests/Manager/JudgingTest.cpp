#include "Engine/Storage/CommitStore.h"
#include "Engine/Storage/Files.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/PuzzleChart.h"
#include "Tests/Support/Folders.h"
#include "Tests/Support/GameTest.h"
#include "Tests/WholeGame/WholeGameTest.h"

#include <filesystem>
#include <nlohmann/json.hpp>

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr auto FINISHED = R"({"ok":true,"finished":true})";

class Judging : public GameTest {
protected:
    void emptyDataDir() const {
        for (const auto& file : fs::directory_iterator(dataDir()))
            fs::remove_all(file);
    }

    // Writes the tables with a record of their own, as a commit of this version would, whatever they hold.
    void writeCommit(const std::map<std::string, std::string>& tables) const {
        const auto sums =
            Engine::Files::read(programFolder() + "../res/CsvData/" + Engine::CHECKSUMS_FILE).value();
        Engine::CommitStore::Record record{.number = 1, .version = Engine::hexOf(Engine::checksum(sums))};
        for (const auto& [name, bytes] : tables) {
            writeFile(name, bytes);
            record.entries.push_back({name, bytes.size(), Engine::checksum(bytes)});
        }
        writeFile(std::string(Engine::CommitStore::RECORD), record.text());
    }

    // Every flag set in the running game is one that play reaches from the flags that it rests on.
    static void expectReachable() {
        PuzzleChart::State state;
        for (const auto* rule : {&PuzzleChart::rules()})
            for (const auto& [fact, needs] : *rule)
                if (fact.kind == PuzzleChart::Fact::Kind::DONE  ? isComplate(ConditionType{fact.id})
                    : fact.kind == PuzzleChart::Fact::Kind::GOT ? isGet(ItemType{fact.id})
                                                                : isUse(ItemType{fact.id}))
                    state.insert(fact);
        EXPECT_EQ(PuzzleChart::whyUnreachable(state), std::nullopt);
    }

    // A copy of the save's files as they are now, to put back before each way of reading them.
    void keepCopy() const {
        fs::create_directories(copy());
        for (const auto& file : fs::directory_iterator(dataDir()))
            if (file.is_regular_file() && file.path().filename() != "earned")
                fs::copy(file, copy());
    }
    void putCopyBack() const {
        for (const auto& file : fs::directory_iterator(dataDir()))
            if (file.is_regular_file() && file.path().filename() != "earned")
                fs::remove(file);
        for (const auto& file : fs::directory_iterator(copy()))
            fs::copy(file, dataDir());
    }
    std::string copy() const { return dataDir() + "copy/"; }

    void flip(const std::string& file, const std::string& from, const std::string& to) const {
        std::string bytes = readFile(file);
        ASSERT_NE(bytes.find(from), std::string::npos) << file;
        writeFile(file, bytes.replace(bytes.find(from), from.size(), to));
    }
};

const Save EARLY{.complete = {ConditionType::RED_DRAWER_TOP_SOLVED, ConditionType::FAUCET_SOLVED},
                 .used = {ItemType::KEY_SUITCASE, ItemType::SPANNER}};

} // namespace

// A flag flipped in one copy is found and undone by the checksum; in a save without records, "cleared" set by
// itself rests on nothing done, and the hunt's items do not come with it.
TEST_F(Judging, AFlippedGameClearedGrantsNothing) {
    const std::pair<const char*, std::function<void()>> CASES[] = {
        {"in the last save",
         [&] {
             writeSave(EARLY);
             flip("Condition.csv", "2002,0", "2002,1");
         }},
        {"in both saves",
         [&] {
             writeSave(EARLY);
             inOwnProcess([&] {
                 resume();
                 complate(ConditionType::FAUCET_WATER_ON);
                 wait(0.1);
             });
             flip("Condition.csv", "2002,0", "2002,1");
             flip("Condition.csv.previous", "2002,0", "2002,1");
         }},
        {"without records",
         [&] {
             writeLegacySave(EARLY);
             flip("Condition.csv", "2002,0", "2002,1");
         }},
    };
    for (const auto& [where, damage] : CASES) {
        SCOPED_TRACE(where);
        emptyDataDir();
        damage();
        inOwnProcess([&] {
            launch();
            takeErrors();
            EXPECT_FALSE(isComplate(ConditionType::GAME_CLEARED));
            for (const ItemType item : HUNT_STARTING_ITEMS)
                EXPECT_FALSE(isGet(item));
            EXPECT_TRUE(isComplate(ConditionType::FAUCET_SOLVED));
            EXPECT_TRUE(isUse(ItemType::SPANNER));
            if (std::string(where) == "without records") {
                EXPECT_EQ(runCommand(*this, "finish"), FINISHED);
            }
        });
    }
}

// Whole records over tables that play cannot have left (every item used and none got; the items of a later
// moment beside the conditions of an earlier one), and the same without records: what is kept is a state that
// play reaches, nothing beyond the later moment, and the game can be finished.
TEST_F(Judging, TablesThatPlayCannotHaveLeftAreNotTrustedWhateverTheirRecord) {
    const Save earlier{.complete = {ConditionType::RED_DRAWER_TOP_SOLVED}, .held = {ItemType::KEY_SUITCASE}};
    const Save later{.complete = {ConditionType::RED_DRAWER_TOP_SOLVED, ConditionType::FAUCET_SOLVED,
                                  ConditionType::REFRIGERATOR_TOP_SOLVED},
                     .held = {ItemType::ICE_DISH},
                     .used = {ItemType::KEY_SUITCASE, ItemType::SPANNER}};
    std::string everyItemUsed = tablesOf({}).at("Item.csv");
    for (size_t at = 0; (at = everyItemUsed.find(",0,0", at)) != std::string::npos;)
        everyItemUsed.replace(at, 4, ",0,1");
    const std::map<std::string, std::string> CASES[] = {
        {{"Item.csv", everyItemUsed}, {"Condition.csv", tablesOf(earlier).at("Condition.csv")}},
        {{"Item.csv", tablesOf(later).at("Item.csv")},
         {"Condition.csv", tablesOf(earlier).at("Condition.csv")}},
    };
    for (const bool withRecord : {true, false})
        for (const auto& tables : CASES) {
            SCOPED_TRACE(std::string(withRecord ? "with" : "without") + " a record, items " +
                         tables.at("Item.csv").substr(15, 40));
            emptyDataDir();
            if (withRecord)
                writeCommit(tables);
            else
                for (const auto& [name, bytes] : tables)
                    writeFile(name, bytes);
            inOwnProcess([&] {
                launch();
                EXPECT_THAT(takeErrors(), Contains(HasSubstr("play cannot have left it so")));
                expectReachable();
                EXPECT_FALSE(isComplate(ConditionType::REFRIGERATOR_BOTTOM_SOLVED));
                EXPECT_FALSE(isGet(ItemType::SPRING));
                EXPECT_EQ(runCommand(*this, "finish"), FINISHED);
            });
        }
}

// The hunt's knife is used up at the second of its two uses: the loaf cut first, the dolphin still in its
// net, is a state that play leaves, however the save is read, and with the hint table alone damaged.
TEST_F(Judging, TheHuntsKnifeCutsTheLoafBeforeTheNetInAnyReading) {
    writeHuntSave({.complete = {ConditionType::BONUS_BREAD_CUT},
                   .held = {ItemType::BREAD_2, ItemType::BONUS_GULL, ItemType::BONUS_MAMMOTH}});
    inOwnProcess([&] {
        launch();
        ASSERT_TRUE(isGet(ItemType::KNIFE_2) && !isUse(ItemType::KNIFE_2));
        ASSERT_FALSE(isGet(ItemType::BONUS_DOLPHIN));
        Hint::createWithId("3089").releaseHint();
        CsvManager::getInstance().saveAll();
        wait(0.1);
        writeFile("earned", progress());
    });
    keepCopy();
    const auto hintTableDamaged = [](const std::string& dir) {
        std::string hints = Engine::Files::read(dir + "Hint_English.csv").value();
        hints[hints.size() / 2] ^= 0x21;
        std::ofstream(dir + "Hint_English.csv", std::ios::trunc) << hints;
    };
    std::vector<std::pair<const char*, void (*)(const std::string&)>> readings(std::begin(Readings::ALL),
                                                                               std::end(Readings::ALL));
    readings.emplace_back("with its hint table damaged", hintTableDamaged);
    for (const auto& [reading, change] : readings) {
        SCOPED_TRACE(reading);
        putCopyBack();
        change(dataDir());
        inOwnProcess([&] {
            launch();
            takeErrors();
            // Damage to the hints costs no more than hints.
            const size_t hints = Hint::all().size();
            const std::string earned = readFile("earned"), now = progress();
            EXPECT_EQ(now.substr(0, now.size() - hints), earned.substr(0, earned.size() - hints));
            if (std::string(reading) != "with its hint table damaged") {
                EXPECT_EQ(now, earned);
            }
        });
    }
}

// Each language's hints are saved beside the others', so that a switch of language closes none that were paid
// for, and sets no file aside.
TEST_F(Judging, SwitchingTheLanguageKeepsTheHintsOfEach) {
    inOwnProcess([&] {
        start();
        for (const char* hint : {"3001", "3002"})
            Hint::createWithId(hint).releaseHint();
        CsvManager::getInstance().saveAll();
        wait(0.1);
    });
    inOwnProcess([&] {
        resume("ja");
        EXPECT_FALSE(Hint::createWithId("3001").isOpen());
        Hint::createWithId("3003").releaseHint();
        CsvManager::getInstance().saveAll();
        wait(0.1);
    });
    resume("en");
    EXPECT_TRUE(Hint::createWithId("3001").isOpen());
    EXPECT_TRUE(Hint::createWithId("3002").isOpen());
    EXPECT_FALSE(Hint::createWithId("3003").isOpen());
    for (const auto& file : fs::directory_iterator(dataDir()))
        EXPECT_THAT(file.path().filename().string(), Not(HasSubstr("damaged")));
}

// The settings keep the key that the game names but never writes, and whatever else another version left.
TEST_F(Judging, TheSettingsKeepEveryKeyTheyHold) {
    const auto stored = nlohmann::json::parse(
        R"({"currentStage": 2, "Memo": true, "flg": true, "se": 30, "initialSetting": true,
                                  "theme": "winter"})");
    writeFile("Settings.json", stored.dump());
    start();
    EXPECT_TRUE(DataManager::getInstance().isMemoUnlocked());
    EXPECT_TRUE(DataManager::getInstance().getKettleFlg());
    EXPECT_EQ(DataManager::getInstance().getSeVolume(), 30);
    DataManager::getInstance().saveBgmVolume(40);
    const auto saved = nlohmann::json::parse(readFile("Settings.json"));
    for (const auto& [key, value] : stored.items())
        EXPECT_EQ(saved.value(key, nlohmann::json()), value) << key;
    EXPECT_EQ(saved.value("bgm", 0), 40);
    EXPECT_FALSE(fs::exists(dataDir() + "Settings.json.damaged"));
}

// What editors and copying tools leave (a byte-order mark, carriage returns, blank lines at the end) changes
// nothing that a table holds: it is read for what was written, in one copy or both, and said.
TEST_F(Judging, AByteOrderMarkOrOtherLineEndsLoseNothing) {
    writeHuntSave({.complete = {ConditionType::BONUS_BREAD_CUT}, .held = {ItemType::BREAD_2}});
    inOwnProcess([&] {
        launch();
        Hint::createWithId("3089").releaseHint();
        CsvManager::getInstance().saveAll();
        wait(0.1);
        findAnimal(LocationType::GULL);
        wait(0.1);
        writeFile("earned", progress());
    });
    keepCopy();
    const std::pair<const char*, std::string (*)(std::string)> CHANGES[] = {
        {"a byte-order mark", [](std::string bytes) { return "\xEF\xBB\xBF" + bytes; }},
        {"carriage returns",
         [](std::string bytes) {
             for (size_t at = 0; (at = bytes.find('\n', at)) != std::string::npos; at += 2)
                 bytes.insert(at, "\r");
             return bytes;
         }},
        {"blank lines at the end", [](std::string bytes) { return bytes + "\n\n"; }},
        {"all three", [](std::string bytes) { return "\xEF\xBB\xBF" + bytes + "\r\n"; }},
    };
    for (const auto& [change, apply] : CHANGES)
        for (const char* table : {"Item.csv", "Condition.csv"})
            for (const bool both : {false, true}) {
                SCOPED_TRACE(std::string(change) + " in " + table + (both ? " and its copy before" : ""));
                putCopyBack();
                writeFile(table, apply(readFile(table)));
                if (both)
                    writeFile(std::string(table) + ".previous",
                              apply(readFile(std::string(table) + ".previous")));
                inOwnProcess([&] {
                    keepLog();
                    launch();
                    EXPECT_EQ(progress(), readFile("earned"));
                    EXPECT_THAT(takeErrors(), IsEmpty());
                    // With the copy before as it was, a table that the last deed left alone is found there
                    // whole.
                    if (both) {
                        EXPECT_THAT(takeLog(), Contains(HasSubstr("differs from what was written only by")));
                    }
                });
            }
}

// More held than play can hold: seven items of the escape, or items of the escape left over into the hunt,
// as builds before the chart could leave them. What play cannot have left is undone, and the game goes on to
// its end.
TEST_F(Judging, ASaveHoldingMoreThanPlayCanIsPutRightAndFinished) {
    using enum ItemType;
    const auto holding = [](std::string items, std::initializer_list<ItemType> held) {
        for (const ItemType item : held) {
            const std::string id = std::to_string(static_cast<int>(item));
            const size_t row = items.find("\n" + id + ",");
            items.replace(row + id.size() + 2, 3, "1,0");
        }
        return items;
    };
    Save hunt{.held = {KNIFE_2, KEY_DOOR_2, BAT, MAGNET_2}};
    for (int id = static_cast<int>(ConditionType::TUTORIAL_SHOWN);
         id <= static_cast<int>(ConditionType::FIRE_EXTINGUISHED); ++id)
        hunt.complete.push_back(ConditionType{id});
    const auto huntTables = tablesOf(hunt);
    const std::map<std::string, std::string> CASES[] = {
        {{"Item.csv", holding(tablesOf({}).at("Item.csv"),
                              {GOGGLES, ICE_DISH, MATCH, BANANA, SPANNER, KEY_SUITCASE, PHONE})},
         {"Condition.csv", tablesOf({}).at("Condition.csv")}},
        {{"Item.csv", holding(huntTables.at("Item.csv"), {MATCH, LEVER})},
         {"Condition.csv", huntTables.at("Condition.csv")}},
    };
    for (const auto& tables : CASES) {
        SCOPED_TRACE(tables.at("Item.csv").substr(0, 120));
        emptyDataDir();
        writeCommit(tables);
        inOwnProcess([&] {
            launch();
            EXPECT_THAT(takeErrors(), Contains(HasSubstr("play cannot have left it so")));
            expectReachable();
            EXPECT_EQ(runCommand(*this, "finish"), FINISHED);
        });
    }
}
