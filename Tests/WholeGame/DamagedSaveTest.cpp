#include "Engine/Storage/Files.h"
#include "Manager/DataManager.h"
#include "Tests/WholeGame/WholeGameTest.h"

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr int SHARES = 8;
constexpr int STEPS_BETWEEN_SAVES = 6;
const std::string TABLES[] = {"Item.csv", "Condition.csv", "Hint_English.csv"};

// Over all the shares, taken evenly from all the damaged saves. For all of them:
// LATCHROOM_DAMAGED_SAVES=all ./test.sh -R Damaged
size_t sampleSize() {
    const char* asked = std::getenv("LATCHROOM_DAMAGED_SAVES");
    if (asked && std::string(asked) == "all")
        return SIZE_MAX;
    return asked ? std::stoul(asked) : 320;
}

using Files = std::map<std::string, std::string>;

// One way to damage the files of a save, with what it is called.
struct Damage {
    std::string name;
    std::function<void(Files& current, Files& previous, const std::string& dir)> apply;
};

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream stream(bytes);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines)
        bytes += (bytes.empty() ? "" : "\n") + line;
    return bytes;
}

// A row's changes, the same for every row: each turns the line into other lines.
const std::vector<std::pair<std::string, std::function<std::vector<std::string>(const std::string&)>>>
    ROW_DAMAGES{
        {"a cell short", [](auto& line) { return std::vector{line.substr(0, line.rfind(','))}; }},
        {"a word for a flag",
         [](auto& line) { return std::vector{line.substr(0, line.rfind(',')) + ",yes"}; }},
        {"a cell more", [](auto& line) { return std::vector{line + ",0"}; }},
        {"gone", [](auto&) { return std::vector<std::string>{}; }},
        {"an id of no row", [](auto& line) { return std::vector{"9" + line}; }},
        {"twice",
         [](auto& line) {
             return std::vector{line, line};
         }},
    };

std::vector<Damage> damagesOf(const Files& save, uint32_t seed) {
    std::vector<Damage> damages;
    for (const auto& table : TABLES) {
        const std::string whole = save.at(table);
        const auto lines = linesOf(whole);
        const size_t step = table == "Hint_English.csv" ? 11 : 1;
        for (size_t cut = 0; cut < whole.size(); cut += step)
            damages.push_back({table + " cut at " + std::to_string(cut),
                               [=](Files& current, Files&, auto&) { current[table].resize(cut); }});
        // Both cut where a row ends would be a table of another version, whose missing rows start afresh.
        for (size_t cut = 1; cut < whole.size(); cut += step * 9)
            if (whole[cut] != '\n' && whole[cut - 1] != '\n')
                damages.push_back({table + " cut at " + std::to_string(cut) + " in both saves",
                                   [=](Files& current, Files& previous, auto&) {
                                       current[table].resize(cut);
                                       previous[table].resize(std::min(cut, previous[table].size()));
                                   }});
        for (size_t row = 1; row < lines.size(); ++row)
            for (const auto& [kind, change] : ROW_DAMAGES)
                for (const bool both : {false, true})
                    if (!both || (kind.find("no row") == kind.npos && kind != "gone")) // else another version
                        damages.push_back({table + " line " + std::to_string(row + 1) + " " + kind +
                                               (both ? " in both saves" : ""),
                                           [=](Files& current, Files& previous, auto&) {
                                               for (Files* files : {&current, &previous}) {
                                                   auto damaged = linesOf(files->at(table));
                                                   if (row < damaged.size()) {
                                                       const auto into = change(damaged[row]);
                                                       damaged.erase(damaged.begin() + row);
                                                       damaged.insert(damaged.begin() + row, into.begin(),
                                                                      into.end());
                                                   }
                                                   (*files)[table] = joined(damaged);
                                                   if (!both)
                                                       break;
                                               }
                                           }});
        damages.push_back(
            {table + " with every row twice, all set first", [=](Files& current, Files&, auto&) {
                 auto doubled = lines;
                 for (size_t row = 1; row < lines.size(); ++row) {
                     std::string set = lines[row];
                     for (size_t at = 0; (at = set.find(",0", at)) != std::string::npos;)
                         set.replace(at, 2, ",1");
                     doubled[row] = set;
                     doubled.push_back(lines[row]);
                 }
                 current[table] = joined(doubled);
             }});
        damages.push_back({table + " as rubbish", [=](Files& current, Files&, auto&) {
                               std::mt19937 random(seed);
                               std::string rubbish(random() % 3000, '\0');
                               for (char& byte : rubbish)
                                   byte = ",,,\n\n|0123x \xff"[random() % 14];
                               current[table] = random() % 2 ? rubbish : lines.front() + "\n" + rubbish;
                           }});
        const auto inPlace = [=](std::string kind, std::function<void(const std::string&)> put) {
            return Damage{table + " as " + kind, [=](Files& current, Files&, auto& dir) {
                              current.erase(table);
                              put(dir + table);
                          }};
        };
        damages.push_back(inPlace("a folder", [](auto& path) { fs::create_directory(path); }));
        damages.push_back(
            inPlace("a link", [](auto& path) { fs::create_symlink(path + ".previous", path); }));
        damages.push_back(inPlace("a pipe", [](auto& path) { ::mkfifo(path.c_str(), 0644); }));
        damages.push_back({table + " over 1 MiB", [=](Files& current, Files&, auto&) {
                               current[table] += "\n" + lines.back() + std::string(1 << 20, ' ');
                           }});
    }
    damages.push_back({"both tables cut short", [](Files& current, Files&, auto&) {
                           for (const char* table : {"Item.csv", "Condition.csv"})
                               current[table].resize(current[table].size() / 2);
                       }});
    damages.push_back({"both tables cut short in both saves", [](Files& current, Files& previous, auto&) {
                           for (Files* files : {&current, &previous})
                               for (const char* table : {"Item.csv", "Condition.csv"})
                                   (*files)[table].resize((*files)[table].size() * 2 / 3);
                       }});
    return damages;
}

class Damaged : public WholeGameTest {
protected:
    std::string snapshot(int number) const { return dataDir() + "saves/" + std::to_string(number) + "/"; }

    // The saves of one playthrough, every few hints, with the progress that each had earned.
    int takeSaves() {
        inOwnProcess([&] {
            launch();
            Walkthrough walkthrough(*this);
            for (int step = 1, number = 0; walkthrough.step() && step < STEPS_IN_A_GAME; ++step)
                if (step % STEPS_BETWEEN_SAVES == STEPS_BETWEEN_SAVES / 2) {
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

    Files filesOf(const std::string& folder, const std::string& suffix) const {
        Files files;
        for (const auto& table : TABLES)
            files[table] = Engine::Files::read(folder + table + suffix).value_or("");
        return files;
    }

    void putBack(int number, const Damage& damage) {
        for (const auto& file : fs::directory_iterator(dataDir()))
            if (file.path().filename() != "saves")
                fs::remove_all(file);
        for (const auto& file : fs::directory_iterator(snapshot(number)))
            fs::copy(file, dataDir());
        Files current = filesOf(dataDir(), ""), previous = filesOf(dataDir(), ".previous");
        for (const auto& table : TABLES)
            fs::remove(dataDir() + table);
        damage.apply(current, previous, dataDir());
        for (const auto& [table, bytes] : current)
            writeFile(table, bytes);
        for (const auto& [table, bytes] : previous)
            writeFile(table + ".previous", bytes);
    }
};

} // namespace

TEST_P(Damaged, EverySaveStartsGrantsNothingUnearnedAndCanBeFinished) {
    const int saves = takeSaves();
    ASSERT_GT(saves, 10);
    std::vector<std::pair<int, Damage>> cases;
    for (int number = 0; number < saves; ++number)
        for (auto& damage : damagesOf(filesOf(snapshot(number), ""), number))
            cases.emplace_back(number, std::move(damage));

    const size_t sample = std::min(sampleSize(), cases.size());
    const auto hintsOf = [](int number) { return number * STEPS_BETWEEN_SAVES + STEPS_BETWEEN_SAVES / 2; };
    // Of the flags that the save had set, with the save before it sound, and with both damaged.
    struct Worst {
        int lost = 0, of = 0;
        std::string where;
    };
    std::array<Worst, 2> worst;
    int tried = 0;
    for (size_t taken = GetParam(); taken < sample && !HasFailure(); taken += SHARES, ++tried) {
        const auto& [number, damage] = cases[taken * cases.size() / sample];
        const std::string where =
            "the save after " + std::to_string(hintsOf(number)) + " hints, " + damage.name;
        SCOPED_TRACE(where);
        const std::string earned = readFile("saves/" + std::to_string(number) + "/earned");
        putBack(number, damage);
        inOwnProcess([&] {
            launch();
            const std::string recovered = progress();
            ASSERT_TRUE(std::ranges::equal(recovered, earned, std::less_equal()));
            int lost = 0;
            for (size_t flag = 0; flag < earned.size(); ++flag)
                lost += earned[flag] > recovered[flag];
            writeFile("lost", std::to_string(lost));
            takeErrors();
            // Most damage leads back to the same few saves, which need be played out only once.
            const std::string played = recovered + (DataManager::getInstance().getKettleFlg() ? "k" : "");
            if (readFile("saves/finished").find(played + "\n") != std::string::npos)
                return;
            EXPECT_EQ(runCommand(*this, "finish"), R"({"ok":true,"finished":true})");
            writeFile("saves/finished", readFile("saves/finished") + played + "\n");
        });
        Worst& kind = worst[damage.name.ends_with("in both saves")];
        if (const int lost = std::stoi(readFile("lost")); lost > kind.lost)
            kind = {lost, static_cast<int>(std::ranges::count(earned, '1')), where};
    }
    std::cout << "Of " << cases.size() << " damaged saves, this share tried " << tried << " and finished "
              << (HasFailure() ? "not all" : "every one") << ".\n";
    for (const auto& [kind, name] :
         {std::pair{worst[0], "the save before it sound"}, {worst[1], "both damaged"}})
        std::cout << "With " << name << ", the worst lost " << kind.lost << " of " << kind.of
                  << " flags: " << kind.where << "\n";
}

INSTANTIATE_TEST_SUITE_P(, Damaged, testing::Range(0, SHARES));
