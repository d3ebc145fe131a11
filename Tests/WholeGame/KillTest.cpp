#include "Engine/Storage/Files.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Tests/WholeGame/WholeGameTest.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr int SHARES = 8;
const std::string TABLES[] = {"Item.csv", "Condition.csv", "Hint_English.csv"};

// Every flag of the running game's progress, as '0' or '1'.
std::string progress() {
    std::string flags;
    for (int id = IdRange::FIRST_ITEM; id <= static_cast<int>(ItemType::BONUS_MAGURO); ++id)
        flags += {char('0' + isGet(ItemType{id})), char('0' + isUse(ItemType{id}))};
    for (int id = IdRange::FIRST_CONDITION; id <= static_cast<int>(ConditionType::BONUS_BREAD_TOASTED); ++id)
        flags += '0' + isComplate(ConditionType{id});
    for (const Hint& hint : Hint::all())
        flags += '0' + hint.isOpen();
    return flags;
}

class Killed : public WholeGameTest {};

class Damaged : public WholeGameTest {
protected:
    void SetUp() override {
        saveAfter(STEPS_IN_A_GAME / 2);
        inOwnProcess([&] {
            launch();
            writeFile("progress", progress());
        });
        earned = readFile("progress");
        for (const auto& table : TABLES)
            sound[table] = readFile(table);
    }

    void expectNothingGained(const std::string& table, const std::string& bytes, bool enterTheRoom) {
        for (const auto& [name, original] : sound)
            writeFile(name, name == table ? bytes : original);
        inOwnProcess([&] {
            launch();
            const std::string flags = progress();
            ASSERT_TRUE(std::ranges::equal(flags, earned, std::less_equal())) << table << " as " << bytes;
            if (enterTheRoom)
                Walkthrough(*this).returnToHub();
            takeErrors();
        });
    }

    std::map<std::string, std::string> sound;
    std::string earned;
};

using Unwritable = WholeGameTest;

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

TEST_P(Damaged, ATableCutShortOrFilledWithRubbishGrantsNothing) {
    std::mt19937 random(GetParam());
    for (const auto& table : TABLES) {
        const std::string whole = sound[table];
        ASSERT_FALSE(whole.empty()) << table;
        // At every byte of the progress, and of the hints' first rows; the rest of those is more of the same.
        for (size_t cut = GetParam(); cut < whole.size() && !HasFailure(); cut += cut < 1100 ? SHARES : 997)
            expectNothingGained(table, whole.substr(0, cut), cut % 97 == 0);

        for (const std::string_view alphabet :
             {std::string_view(",,,\n\n|2345x \0\xff", 14), std::string_view()}) {
            std::string rubbish(random() % 3000, '\0');
            for (char& byte : rubbish)
                byte = alphabet.empty() ? random() : alphabet[random() % alphabet.size()];
            expectNothingGained(table, rubbish, true);
            expectNothingGained(table, whole.substr(0, whole.find('\n') + 1) + rubbish, true);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Damaged, testing::Range(0, SHARES));

TEST_F(Unwritable, ASaveFolderIsReportedKeepsTheOldSaveAndDoesNotStopPlay) {
    saveAfter(5);
    const std::string items = readFile("Item.csv"), conditions = readFile("Condition.csv");
    // Permissions would not stop root; a folder in the file's place stops anyone.
    writeFile("Item.csv.new/in the way", "");
    launch();
    Walkthrough(*this).playToTheEnd();
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("Could not save")));
    EXPECT_EQ(readFile("Item.csv"), items);
    EXPECT_EQ(readFile("Condition.csv"), conditions);
}
