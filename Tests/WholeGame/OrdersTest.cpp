#include "Tests/WholeGame/WholeGameTest.h"
#include "Tools/Playtest/RandomOrder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int DEEDS_BETWEEN_SAVES = 9;

// For more: LATCHROOM_ORDERS=40 ./test.sh -R Orders
int orderCount() {
    return countFrom("LATCHROOM_ORDERS", 4);
}

class Orders : public WholeGameTest {
protected:
    std::string snapshot(int number) const { return dataDir() + "saves/" + std::to_string(number) + "/"; }

    // Plays the game in the order that the seed picks, keeping a copy of the folder every few deeds, with the
    // progress that it had earned. Gives how many copies there are.
    int takeSaves(uint32_t seed) {
        inOwnProcess([&] {
            launch("en", seed);
            RandomOrder order(*this, seed);
            for (int deed = 1, number = 0; order.step(); ++deed)
                if (deed % DEEDS_BETWEEN_SAVES == 0) {
                    fs::create_directories(snapshot(number));
                    for (const auto& file : fs::directory_iterator(dataDir()))
                        if (file.is_regular_file())
                            fs::copy(file, snapshot(number));
                    writeFile("saves/" + std::to_string(number++) + "/earned", progress());
                }
        });
        int saves = 0;
        while (fs::exists(snapshot(saves)))
            ++saves;
        return saves;
    }

    void putBack(int number) {
        for (const auto& file : fs::directory_iterator(dataDir()))
            if (file.path().filename() != "saves")
                fs::remove_all(file);
        for (const auto& file : fs::directory_iterator(snapshot(number)))
            if (file.path().filename() != "earned")
                fs::copy(file, dataDir());
    }
};

} // namespace

// However the puzzles were taken, a save is what it is: read as it stands, without the records of the saves
// that came before them, and as a save of another version, it loses nothing and says nothing of damage.
TEST_P(Orders, ASaveOfAnyOrderLosesNothingAsItIsWithoutRecordsAndAsAnotherVersions) {
    const int saves = takeSaves(static_cast<uint32_t>(GetParam()));
    ASSERT_GT(saves, 5);
    for (int number = 0; number < saves; ++number)
        for (const auto& [reading, change] : Readings::ALL) {
            SCOPED_TRACE("the save after " + std::to_string((number + 1) * DEEDS_BETWEEN_SAVES) + " deeds, " +
                         reading);
            putBack(number);
            change(dataDir());
            const std::string earned = readFile("saves/" + std::to_string(number) + "/earned");
            const bool damaged = std::string(reading) == "with its records damaged";
            inOwnProcess([&] {
                keepLog();
                launch();
                EXPECT_EQ(progress(), earned);
                const auto errors = takeErrors();
                if (!damaged) {
                    EXPECT_THAT(errors, testing::IsEmpty());
                    EXPECT_THAT(takeLog(), testing::Each(testing::Not(testing::HasSubstr("damaged"))));
                }
            });
        }
}

INSTANTIATE_TEST_SUITE_P(, Orders, testing::Range(1, orderCount() + 1));

namespace {

constexpr int FLIP_SHARES = 8;
using Flipped = Orders;

} // namespace

// Every flag of the progress flipped, in the last save and in both: the checksum finds the flip and undoes
// it, so nothing is granted and nothing lost, in a save of each stage taken along an order of its own.
TEST_P(Flipped, AnyFlagFlippedInOneCopyOrBothIsUndone) {
    const int saves = takeSaves(11);
    ASSERT_GT(saves, 6);
    int tried = 0;
    for (const int number : {saves / 3, saves - 2}) {
        const std::string earned = readFile("saves/" + std::to_string(number) + "/earned");
        for (const char* table : {"Item.csv", "Condition.csv"}) {
            const std::string whole = readFile("saves/" + std::to_string(number) + "/" + table);
            for (size_t at = whole.find('\n') + 1; at < whole.size(); ++at) {
                const bool isFlag = (whole[at] == '0' || whole[at] == '1') && whole[at - 1] == ',';
                if (!isFlag || (at * 7 + number) % FLIP_SHARES != static_cast<size_t>(GetParam()))
                    continue;
                for (const bool both : {false, true}) {
                    SCOPED_TRACE(std::string(table) + " flag at " + std::to_string(at) +
                                 (both ? " in both" : ""));
                    putBack(number);
                    for (const std::string& copy : {std::string(table), std::string(table) + ".previous"}) {
                        std::string bytes = readFile(copy);
                        if (at < bytes.size() && (bytes[at] == '0' || bytes[at] == '1'))
                            bytes[at] ^= 1;
                        writeFile(copy, bytes);
                        if (!both)
                            break;
                    }
                    ++tried;
                    inOwnProcess([&] {
                        launch();
                        EXPECT_EQ(progress(), earned);
                        EXPECT_THAT(takeErrors(), testing::IsEmpty());
                    });
                }
            }
        }
    }
    std::cout << tried << " flips tried in this share\n";
}

INSTANTIATE_TEST_SUITE_P(, Flipped, testing::Range(0, FLIP_SHARES));
