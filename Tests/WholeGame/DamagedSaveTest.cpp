/*
 * Plays three games to collect saves, damages copies of them in many ways and starts the game on
 * each. It must launch, show no flag that was not earned, lose none but those of the damaged rows
 * and the last deed, and still be playable to the end. takeSaves() fills numbered folders,
 * damagesOf() lists the damages of a save, and putBack() lays a damaged copy into the data
 * directory. The game then runs in a process of its own, so its results come back through files.
 * The cases are split over the test's parameter.
 */
#include "Engine/Storage/Files.h"
#include "Manager/DataManager.h"
#include "Tests/Support/Folders.h"
#include "Tests/WholeGame/WholeGameTest.h"
#include "Tools/Playtest/RandomOrder.h"

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The number of test parameters. Share 3 takes the samples 3, 11, 19 and so on.
constexpr int SHARES = 8;
// A save is kept where the count leaves a remainder of 3: after 3, 9, 15 deeds and so on.
constexpr int STEPS_BETWEEN_SAVES = 6;
constexpr uint32_t RANDOM_ORDERS[] = {3, 8};
// flagsOfRow() reaches the hints as TABLES[2], so they have to stay third.
const std::string TABLES[] = {"Item.csv", "Condition.csv", "Hint_English.csv"};

// Over all the shares, taken evenly from all the damaged saves. For all of them:
// LATCHROOM_DAMAGED_SAVES=all ./test.sh -R Damaged
size_t sampleSize() {
    // SIZE_MAX is later cut down to the number of cases. The default of 320 gives each of the 8
    // shares 40. Text that is neither "all" nor a number makes stoul() throw.
    const char* asked = std::getenv("LATCHROOM_DAMAGED_SAVES");
    if (asked && std::string(asked) == "all")
        return SIZE_MAX;
    return asked ? std::stoul(asked) : 320;
}

using Files = std::map<std::string, std::string>;

// One way to damage the files of a save, with what it is called.
struct Damage {
    // Printed with the figures, and matched against LATCHROOM_DAMAGE to pick out single cases.
    std::string name;
    // The two maps hold the tables in memory, and putBack() writes them out after this has run.
    // Anything else, such as records, settings or obstacles, is damaged straight in `dir`, which
    // ends with a slash. A table erased from its map is not written, so whatever was put in its
    // place stays there.
    std::function<void(Files& current, Files& previous, const std::string& dir)> apply;
    // The kind of damage, for the figures: "one save", "both saves", "no records", "mixed", "in the way",
    // "settings", "records", "flipped", "flipped in both", "edited".
    std::string set = "one save";
};

// The prefix also takes in the older and the unfinished records, such as "Save.record.previous".
void removeRecords(const std::string& dir) {
    for (const auto& file : fs::directory_iterator(dir))
        if (file.path().filename().string().starts_with("Save.record"))
            fs::remove(file);
}

std::vector<std::string> linesOf(const std::string& bytes) {
    // A newline at the very end makes no empty last line: "a\n" and "a" both give one line.
    // Carriage returns stay in the lines.
    std::vector<std::string> lines;
    std::istringstream stream(bytes);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    // The separator is set only once there is some text, so blank lines at the front vanish. No
    // newline follows the last line.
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

// `earlier` is the save of a few deeds before, for tables mixed from two moments.
std::vector<Damage> damagesOf(const Files& save, const Files& earlier, uint32_t seed) {
    // The lambdas capture by value, because they run long after this function has returned.
    // Positions are worked out on `save`, and a lambda that also changes the older copy has to
    // allow for one that is shorter.
    std::vector<Damage> damages;
    for (const auto& table : TABLES) {
        const std::string whole = save.at(table);
        const auto lines = linesOf(whole);
        // The hints are cut at every eleventh byte and the other tables at every byte, starting
        // with 0, which leaves an empty file. Cuts in both saves are nine times as far apart, at
        // 1, 10, 19 or, for the hints, at 1, 100, 199.
        const size_t step = table == "Hint_English.csv" ? 11 : 1;
        for (size_t cut = 0; cut < whole.size(); cut += step)
            damages.push_back({table + " cut at " + std::to_string(cut),
                               [=](Files& current, Files&, auto&) { current[table].resize(cut); }});
        // Cuts where a row ends among them, which leave a table of fewer rows that is as well formed.
        for (size_t cut = 1; cut < whole.size(); cut += step * 9)
            damages.push_back({table + " cut at " + std::to_string(cut) + " in both saves",
                               [=](Files& current, Files& previous, auto&) {
                                   current[table].resize(cut);
                                   previous[table].resize(std::min(cut, previous[table].size()));
                               },
                               "both saves"});
        for (size_t end = whole.find('\n'); end != std::string::npos; end = whole.find('\n', end + 1)) {
            const std::string line = std::to_string(std::ranges::count(whole.substr(0, end), '\n') + 1);
            damages.push_back({table + " cut where line " + line + " ends, without records",
                               [=](Files& current, Files&, auto& dir) {
                                   current[table].resize(end);
                                   removeRecords(dir);
                               },
                               "no records"});
            // Both copies cut at the same row's end, which leaves both as well formed as before.
            damages.push_back({table + " cut where line " + line + " ends in both saves",
                               [=](Files& current, Files& previous, auto&) {
                                   const auto cut = [&](std::string& bytes) {
                                       size_t at = 0;
                                       for (size_t n = 0; n < std::stoul(line) && at != std::string::npos;
                                            ++n)
                                           at = bytes.find('\n', at + (n > 0));
                                       if (at != std::string::npos)
                                           bytes.resize(at);
                                   };
                                   cut(current[table]);
                                   cut(previous[table]);
                               },
                               "both saves"});
        }
        for (size_t row = 1; row < lines.size(); ++row)
            for (const auto& [kind, change] : ROW_DAMAGES)
                for (const bool both : {false, true})
                    damages.push_back({table + " line " + std::to_string(row + 1) + " " + kind +
                                           (both ? " in both saves" : ""),
                                       [=](Files& current, Files& previous, auto&) {
                                           for (Files* files : {&current, &previous}) {
                                               auto damaged = linesOf(files->at(table));
                                               // The older copy can have fewer rows than the save
                                               // from which the row number came.
                                               if (row < damaged.size()) {
                                                   // A change may give back no line, one or two, so the
                                                   // row is taken out first and the result put in at
                                                   // the same place.
                                                   const auto into = change(damaged[row]);
                                                   damaged.erase(damaged.begin() + row);
                                                   damaged.insert(damaged.begin() + row, into.begin(),
                                                                  into.end());
                                               }
                                               (*files)[table] = joined(damaged);
                                               // The newest copy comes first in the list, so
                                               // stopping here leaves the older one untouched.
                                               if (!both)
                                                   break;
                                           }
                                       },
                                       both ? "both saves" : "one save"});
        // What editors and copying tools leave, in the last save and in both.
        const std::pair<const char*, std::string (*)(const std::string&)> EDITS[] = {
            {"a byte-order mark", [](const std::string& bytes) { return "\xEF\xBB\xBF" + bytes; }},
            {"carriage returns",
             [](const std::string& bytes) {
                 std::string edited;
                 for (const char c : bytes)
                     edited += c == '\n' ? std::string("\r\n") : std::string(1, c);
                 return edited;
             }},
            {"blank lines at the end", [](const std::string& bytes) { return bytes + "\n\n"; }},
        };
        for (const auto& [edit, apply] : EDITS)
            for (const bool both : {false, true})
                damages.push_back({table + " with " + edit + (both ? " in both saves" : ""),
                                   [=](Files& current, Files& previous, auto&) {
                                       current[table] = apply(current[table]);
                                       // An empty text stands for a copy that is not there. An
                                       // edit such as the byte-order mark would give it content
                                       // and so make one up.
                                       if (both && !previous[table].empty())
                                           previous[table] = apply(previous[table]);
                                   },
                                   "edited"});
        // One flag flipped, as a tester would, in the last save and in both.
        for (size_t at = whole.find('\n'); at != std::string::npos; at = whole.find(',', at + 1))
            if (at + 1 < whole.size() && (whole[at + 1] == '0' || whole[at + 1] == '1') &&
                (at + 2 == whole.size() || whole[at + 2] == ',' || whole[at + 2] == '\n'))
                for (const bool both : {false, true})
                    damages.push_back(
                        {table + " with the flag at " + std::to_string(at + 1) + " flipped" +
                             (both ? " in both saves" : ""),
                         [=](Files& current, Files& previous, auto&) {
                             // The characters 0 and 1 differ in their lowest bit alone, so this
                             // turns either into the other. The older copy is changed only if it
                             // has a 0 or 1 at the same offset.
                             current[table][at + 1] ^= 1;
                             if (both && at + 1 < previous[table].size() &&
                                 (previous[table][at + 1] == '0' || previous[table][at + 1] == '1'))
                                 previous[table][at + 1] ^= 1;
                         },
                         both ? "flipped in both" : "flipped"});
        damages.push_back(
            {table + " with every row twice, all set first", [=](Files& current, Files&, auto&) {
                 // The rows with all flags set come first and the true rows follow at the end. A
                 // loader that believed the first of two rows with one id would grant flags that
                 // were never earned. The row "5,0,0" becomes "5,1,0" and then "5,1,1", as each
                 // search goes on from the last replacement.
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
                               // The seed is the number of the save, so the rubbish is the same on
                               // every run and a failing case can be replayed. It is up to 2999
                               // bytes long, and about half the time it stands below a true
                               // header.
                               std::mt19937 random(seed);
                               std::string rubbish(random() % 3000, '\0');
                               for (char& byte : rubbish)
                                   byte = ",,,\n\n|0123x \xff"[random() % 14];
                               current[table] = random() % 2 ? rubbish : lines.front() + "\n" + rubbish;
                           }});
        // The table is erased from the map so that putBack() does not write it over what is put
        // here. Its place is free by then, since putBack() removes the file before it applies the
        // damage.
        const auto inPlace = [=](std::string kind, std::function<void(const std::string&)> put) {
            return Damage{table + " as " + kind, [=](Files& current, Files&, auto& dir) {
                              current.erase(table);
                              put(dir + table);
                          }};
        };
        damages.push_back(inPlace("a folder", [](auto& path) { fs::create_directory(path); }));
        // The link leads to the table's own older copy.
        damages.push_back(
            inPlace("a link", [](auto& path) { fs::create_symlink(path + ".previous", path); }));
        damages.push_back(inPlace("a pipe", [](auto& path) { ::mkfifo(path.c_str(), 0644); }));
        damages.push_back({table + " over 1 MiB", [=](Files& current, Files&, auto&) {
                               // The spaces alone come to 1,048,576 bytes, so the table is over
                               // the size however short it was before.
                               current[table] += "\n" + lines.back() + std::string(1 << 20, ' ');
                           }});
    }
    for (const auto& table : TABLES) {
        damages.push_back({table + " from a few deeds before",
                           [=](Files& current, Files&, auto&) { current[table] = earlier.at(table); },
                           "mixed"});
        damages.push_back({table + " from a few deeds before, without records",
                           [=](Files& current, Files&, auto& dir) {
                               // Without records, no checksum is left to tell that this table
                               // belongs to another moment than the rest.
                               current[table] = earlier.at(table);
                               removeRecords(dir);
                           },
                           "mixed"});
        for (const std::string& name : std::vector<std::string>{
                 table + ".new", table + ".previous", std::string("Save.record.new"),
                 std::string("Save.record.new.tmp"), std::string("Save.record.previous")}) {
            const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> obstacles{
                {"a folder", [](auto& path) { fs::create_directories(path + "/inside"); }},
                {"a pipe", [](auto& path) { ::mkfifo(path.c_str(), 0644); }},
                {"a link", [](auto& path) { fs::create_symlink(path + ".elsewhere", path); }},
                {"a link to a full disk", [](auto& path) { fs::create_symlink("/dev/full", path); }},
            };
            for (const auto& [kind, put] : obstacles)
                damages.push_back({kind + " at " + name,
                                   [=](Files&, Files& previous, auto& dir) {
                                       // Otherwise putBack() would afterwards write the older copy
                                       // onto the obstacle, or through the link.
                                       if (name == table + ".previous")
                                           previous.erase(table);
                                       // Clears what the snapshot left under this name, since
                                       // neither a pipe nor a link can be made where something
                                       // stands already.
                                       fs::remove_all(dir + name);
                                       put(dir + name);
                                   },
                                   "in the way"});
        }
    }
    for (const auto& [kind, bytes] : std::initializer_list<std::pair<std::string, std::string>>{
             {"emptied", ""},
             {"as rubbish", "{\"flg\": [1, {"},
             {"with a word for a flag", "{\"flg\": \"yes\"}"}})
        damages.push_back({"Settings.json " + kind,
                           [=](Files&, Files&, auto& dir) { std::ofstream(dir + "Settings.json") << bytes; },
                           "settings"});
    damages.push_back(
        {"the records removed", [](Files&, Files&, auto& dir) { removeRecords(dir); }, "no records"});
    for (const char* record : {"Save.record", "Save.record.previous"})
        for (size_t at = 0; at < 300; at += 13) {
            // Beyond the end of a shorter record nothing is changed, and the case then runs on the
            // save as it was. Flipping the bit 0x04 turns the character "0" into "4", for example.
            const auto spoil = [=](const std::string& dir, bool cut) {
                std::string bytes = Engine::Files::read(dir + record).value_or("");
                if (at >= bytes.size())
                    return;
                if (cut)
                    bytes.resize(at);
                else
                    bytes[at] ^= 0x04;
                std::ofstream(dir + record, std::ios::trunc) << bytes;
            };
            damages.push_back({std::string(record) + " cut at " + std::to_string(at),
                               [=](Files&, Files&, auto& dir) { spoil(dir, true); }, "records"});
            damages.push_back({std::string(record) + " with a bit changed at " + std::to_string(at),
                               [=](Files&, Files&, auto& dir) { spoil(dir, false); }, "records"});
        }
    damages.push_back({"both tables cut short", [](Files& current, Files&, auto&) {
                           for (const char* table : {"Item.csv", "Condition.csv"})
                               current[table].resize(current[table].size() / 2);
                       }});
    damages.push_back({"both tables cut short in both saves",
                       [](Files& current, Files& previous, auto&) {
                           // Two thirds of each copy's own length, so the two copies may end at
                           // different rows.
                           for (Files* files : {&current, &previous})
                               for (const char* table : {"Item.csv", "Condition.csv"})
                                   (*files)[table].resize((*files)[table].size() * 2 / 3);
                       },
                       "both saves"});
    return damages;
}

// Keeps its snapshots in folders under saves/, numbered from 0 without gaps. Each holds the files
// of the data directory at that moment, along with "earned" for the progress and "name" for what
// the save is called. Whatever empties the data directory has to spare saves/.
class Damaged : public WholeGameTest {
protected:
    std::string snapshot(int number) const { return dataDir() + "saves/" + std::to_string(number) + "/"; }

    // The saves of one playthrough by the hints and of two in orders of their own, every few deeds, each with
    // the progress that it had earned and what it is called.
    int takeSaves() {
        int number = 0;
        // Only regular files are copied, which keeps saves/ itself out of the copy. The number
        // goes up in the last line, once everything has gone into the same folder.
        const auto keep = [&](const std::string& name) {
            fs::create_directories(snapshot(number));
            for (const auto& file : fs::directory_iterator(dataDir()))
                if (file.is_regular_file())
                    fs::copy(file, snapshot(number));
            writeFile("saves/" + std::to_string(number) + "/earned", progress());
            writeFile("saves/" + std::to_string(number++) + "/name", name);
        };
        inOwnProcess([&] {
            launch();
            Walkthrough walkthrough(*this);
            for (int step = 1; walkthrough.step() && step < STEPS_IN_A_GAME; ++step)
                if (step % STEPS_BETWEEN_SAVES == STEPS_BETWEEN_SAVES / 2)
                    keep("the save after " + std::to_string(step) + " hints");
        });
        for (const uint32_t seed : RANDOM_ORDERS) {
            // The playthrough ran in another process, so its counting never reached this `number`.
            // The folders on disk show where to go on.
            while (fs::exists(snapshot(number)))
                ++number;
            // The next game must start with no save, but the snapshots so far have to stay.
            for (const auto& file : fs::directory_iterator(dataDir()))
                if (file.path().filename() != "saves")
                    fs::remove_all(file);
            inOwnProcess([&] {
                launch("en", seed);
                RandomOrder order(*this, seed);
                // Up to the hunt's ending, which starts the hunt afresh.
                for (int deed = 1;; ++deed) {
                    const std::string before = progress();
                    if (!order.step())
                        break;
                    const std::string after = progress();
                    // Progress is a row of 0s and 1s, and within one game no flag goes back. From
                    // "0110" to "0111" play goes on, while "0110" to "0100" means that the hunt
                    // has begun afresh. The loop ends before such a state can be kept.
                    if (!std::ranges::equal(before, after, std::less_equal()))
                        break;
                    if (deed % STEPS_BETWEEN_SAVES == STEPS_BETWEEN_SAVES / 2)
                        keep("the save after " + std::to_string(deed) + " deeds in order " +
                             std::to_string(seed));
                }
            });
        }
        // Counting up to the first missing folder relies on the numbers having no gaps.
        int saves = 0;
        while (fs::exists(snapshot(saves)))
            ++saves;
        return saves;
    }

    // Where the flags of a row stand in progress(): the items' two, the conditions', the hints'.
    static std::vector<size_t> flagsOfRow(const std::string& table, int id) {
        // Each item has two flags side by side, got and used, so the item with the id FIRST_ITEM +
        // 3 has the places 6 and 7. The conditions follow with one flag each. The places have to
        // match what progress() writes.
        constexpr size_t ITEMS = 2 * (static_cast<int>(ItemType::BONUS_MAGURO) - IdRange::FIRST_ITEM + 1);
        constexpr size_t CONDITIONS =
            static_cast<int>(ConditionType::BONUS_BREAD_TOASTED) - IdRange::FIRST_CONDITION + 1;
        if (table == "Item.csv")
            return {2 * size_t(id - IdRange::FIRST_ITEM), 2 * size_t(id - IdRange::FIRST_ITEM) + 1};
        if (table == "Condition.csv")
            return {ITEMS + size_t(id - IdRange::FIRST_CONDITION)};
        // Hints are placed by their order in the shipped table, not by their id. The list is read
        // once and kept. An id that is not in it gives no flags at all.
        static const auto hints = [] {
            std::vector<int> ids;
            for (const auto& line :
                 linesOf(Engine::Files::read(programFolder() + "../res/CsvData/" + TABLES[2]).value()))
                if (!line.starts_with("id"))
                    ids.push_back(std::stoi(line));
            return ids;
        }();
        const auto at = std::ranges::find(hints, id);
        return at == hints.end() ? std::vector<size_t>{}
                                 : std::vector{ITEMS + CONDITIONS + size_t(at - hints.begin())};
    }

    // The rows of each table, by id.
    static std::map<int, std::string> rowsOf(const std::string& bytes) {
        // Lines that do not begin with a digit, such as the header, are passed over. Of two rows
        // with the same id the first is kept, so flagsTouched() has to look for doubled rows by
        // itself.
        std::map<int, std::string> rows;
        for (const auto& line : linesOf(bytes))
            if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
                rows.emplace(std::stoi(line), line);
        return rows;
    }

    // The flags that the last deed of the save set: those in which its tables differ from the save
    // before's.
    std::set<size_t> flagsOfLastDeed(int number) const {
        // Both flags of an item count even if only one of them changed, because rows are compared
        // whole. Without an older copy every row counts as new.
        std::set<size_t> flags;
        const Files current = filesOf(snapshot(number), ""),
                    previous = filesOf(snapshot(number), ".previous");
        for (const auto& table : TABLES) {
            const auto now = rowsOf(current.at(table)), before = rowsOf(previous.at(table));
            for (const auto& [id, line] : now)
                if (!before.contains(id) || before.at(id) != line)
                    for (const size_t flag : flagsOfRow(table, id))
                        flags.insert(flag);
        }
        return flags;
    }

    // The flags of the rows that the damage touched in the newest copy of each table.
    std::set<size_t> flagsTouched(int number, const Damage& damage) const {
        Files current = filesOf(snapshot(number), ""), previous = filesOf(snapshot(number), ".previous");
        const Files intact = current;
        // The damage is tried out in a folder of its own, so that the obstacles and removals it
        // makes do not touch the data directory.
        const std::string scratch = dataDir() + "scratch/";
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        damage.apply(current, previous, scratch);
        std::set<size_t> flags;
        for (const auto& table : TABLES) {
            const auto before = rowsOf(intact.at(table));
            const auto after =
                current.contains(table) ? rowsOf(current.at(table)) : std::map<int, std::string>{};
            const auto lines =
                current.contains(table) ? linesOf(current.at(table)) : std::vector<std::string>{};
            // A row counts as touched if it is gone, reads differently or no longer stands there
            // exactly once. The last catches rows written twice, whose first copy may still be
            // intact. Carriage returns touch every row that they end, since "1,0" is not "1,0\r".
            for (const auto& [id, line] : before)
                if (!after.contains(id) || after.at(id) != line ||
                    std::ranges::count_if(lines, [&](auto& other) { return other == line; }) != 1)
                    for (const size_t flag : flagsOfRow(table, id))
                        flags.insert(flag);
        }
        fs::remove_all(scratch);
        return flags;
    }

    Files filesOf(const std::string& folder, const std::string& suffix) const {
        // A missing file and an empty one both read as "", so putBack() has to ask the snapshot
        // which it was.
        Files files;
        for (const auto& table : TABLES)
            files[table] = Engine::Files::read(folder + table + suffix).value_or("");
        return files;
    }

    // The order matters: empty the directory, copy the snapshot in, read its tables into memory,
    // remove the newest ones, apply the damage, and write out what the maps still hold. Removing
    // the tables first makes room for a folder, link or pipe in their place.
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
        // A copy that was not there is not made up, even empty.
        for (const auto& [table, bytes] : previous)
            if (!bytes.empty() || fs::exists(snapshot(number) + table + ".previous"))
                writeFile(table + ".previous", bytes);
    }
};

} // namespace

// Each share plays the games and builds the whole list of cases for itself, then runs only its own
// part. With the seeds fixed, a case can be found again by its name.
TEST_P(Damaged, EverySaveStartsGrantsNothingUnearnedAndCanBeFinished) {
    const int saves = takeSaves();
    ASSERT_GT(saves, 10);
    const auto nameOf = [&](int number) { return readFile("saves/" + std::to_string(number) + "/name"); };
    // "the save after 9 hints" gives "hints", and "the save after 9 deeds in order 3" gives "order
    // 3", so two saves of one playthrough give the same text.
    const auto runOf = [&](int number) {
        const std::string name = nameOf(number);
        return name.substr(name.find(name.find("deeds") == std::string::npos ? "hints" : "order"));
    };
    std::vector<std::pair<int, Damage>> cases;
    for (int number = 0; number < saves; ++number) {
        // Two saves back is 12 deeds earlier. The first saves of a run have none so far back and
        // stand in for themselves, in which case the tables "from a few deeds before" are the
        // current ones.
        const int earlier = number >= 2 && runOf(number - 2) == runOf(number) ? number - 2 : number;
        for (auto& damage : damagesOf(filesOf(snapshot(number), ""), filesOf(snapshot(earlier), ""), number))
            cases.emplace_back(number, std::move(damage));
    }

    // To replay one: LATCHROOM_DAMAGE="after 69 hints, Item.csv cut at 100 in both" ./test.sh -R Damaged
    if (const char* only = std::getenv("LATCHROOM_DAMAGE"))
        std::erase_if(cases, [&](auto& at) {
            // Any part of the text will do, so several cases can stay in. The sample is then taken
            // from those alone.
            return (nameOf(at.first) + ", " + at.second.name).find(only) == std::string::npos;
        });
    const size_t sample = std::min(sampleSize(), cases.size());
    // Of the flags that the save had set, for each kind of damage. A loss beyond is one of a flag that
    // neither the damaged rows held nor the last deed set.
    struct Figures {
        int tried = 0, finished = 0, lost = 0, worst = 0, of = 0, beyond = 0, worstBeyond = 0;
        std::string where, whereBeyond;
    };
    std::map<std::string, Figures> figures;
    for (size_t taken = GetParam(); taken < sample && !HasFailure(); taken += SHARES) {
        // Spreads the sample over the whole list: with 3200 cases and a sample of 320, sample 5 is
        // case 50. The sample is never larger than the list, so no case comes up twice.
        const auto& [number, damage] = cases[taken * cases.size() / sample];
        const std::string where = nameOf(number) + ", " + damage.name;
        SCOPED_TRACE(where);
        const std::string earned = readFile("saves/" + std::to_string(number) + "/earned");
        // The last deed may be lost because the game can fall back on the older copy, which lacks
        // it.
        std::set<size_t> mayLose = flagsOfLastDeed(number);
        mayLose.merge(flagsTouched(number, damage));
        putBack(number, damage);
        // Stands as the answer unless the other process gets far enough to replace it. It has to
        // come after putBack(), which empties the directory.
        writeFile("finished now", "no");
        const bool inTheWay = damage.set == "in the way";
        inOwnProcess([&] {
            launch();
            const std::string recovered = progress();
            // Holds flag by flag: "0110" recovered from "0111" is a loss and passes, while a 1
            // where a 0 was earned fails. The assertion leaves only this body, and the failure
            // reaches the parent by the exit status.
            ASSERT_TRUE(std::ranges::equal(recovered, earned, std::less_equal()));
            int lost = 0, beyond = 0;
            for (size_t flag = 0; flag < earned.size(); ++flag) {
                lost += earned[flag] > recovered[flag];
                beyond += earned[flag] > recovered[flag] && !mayLose.contains(flag);
            }
            writeFile("lost", std::to_string(lost));
            writeFile("beyond", std::to_string(beyond));
            // Errors about the damage are no failure here. Taking them empties the list, so that
            // the check after playing sees only those that came later.
            for (const auto& error : takeErrors())
                if (std::getenv("LATCHROOM_DAMAGE"))
                    std::cout << error << "\n";
            if (std::getenv("LATCHROOM_DAMAGE"))
                std::cout << "earned    " << earned << "\nrecovered " << recovered << "\n";
            // Most damage leads back to the same few saves, which need be played out only once; what stands
            // in the way of saving is played out every time, and no save may fail.
            const std::string played = recovered + (DataManager::getInstance().getKettleFlg() ? "k" : "");
            // Holds for the early return too, since the same progress has then been played out
            // before. The list of those lies in saves/, which putBack() spares. The "k" keeps
            // apart two saves that differ only in the kettle's flag.
            writeFile("finished now", "yes");
            if (!inTheWay && readFile("saves/finished").find(played + "\n") != std::string::npos)
                return;
            const std::string finished = runCommand(*this, "finish");
            EXPECT_EQ(finished, R"({"ok":true,"finished":true})");
            writeFile("finished now", finished == R"({"ok":true,"finished":true})" ? "yes" : "no");
            // Taking the errors also leaves nothing for inOwnProcess() to fail on, so this line
            // alone decides which of them matter.
            EXPECT_THAT(takeErrors(), testing::Each(testing::Not(testing::HasSubstr("Could not save"))));
            writeFile("saves/finished", readFile("saves/finished") + played + "\n");
        });
        Figures& set = figures[damage.set];
        // The other process has ended by now, and its counts are read from the files it left in
        // the data directory.
        const int lost = std::stoi(readFile("lost")), beyond = std::stoi(readFile("beyond"));
        EXPECT_EQ(beyond, 0) << "flags lost beyond the damaged rows' and the last deed's";
        ++set.tried;
        set.finished += readFile("finished now") == "yes";
        set.lost += lost;
        set.beyond += beyond;
        // With >= even a first case that lost nothing fills in the name and the total. Among
        // equals the last one is reported.
        if (lost >= set.worst) {
            set.worst = lost;
            set.of = static_cast<int>(std::ranges::count(earned, '1'));
            set.where = where;
        }
        if (beyond >= set.worstBeyond) {
            set.worstBeyond = beyond;
            set.whereBeyond = where;
        }
    }
    std::cout << "Of " << cases.size() << " damaged saves, this share tried:\n";
    // A kind of damage gets its entry only when a case of it is run, and `tried` goes up with it,
    // so the averages do not divide by zero.
    for (const auto& [name, set] : figures)
        std::cout << "  " << name << ": " << set.tried
                  << " tried, all started, none granted anything unearned, " << set.finished
                  << " finished; lost " << double(set.lost) / set.tried << " flags on average, " << set.worst
                  << " of " << set.of << " at worst: " << set.where
                  << "; beyond the damaged rows and the last deed " << double(set.beyond) / set.tried
                  << " on average, " << set.worstBeyond << " at worst"
                  << (set.worstBeyond > 0 ? ": " + set.whereBeyond : "") << "\n";
}

// The end of the range is left out, so the shares are 0 to 7. Each is a test of its own and can be
// run apart from the others.
INSTANTIATE_TEST_SUITE_P(, Damaged, testing::Range(0, SHARES));
