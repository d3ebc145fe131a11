#include "Manager/SavedProgress.h"

#include "Common/Common.h"
#include "Constants/CsvConstants.h"
#include "Constants/Ids.h"
#include "Engine/Storage/CommitStore.h"
#include "Engine/Storage/CommitWriter.h"
#include "Engine/Storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <set>

using namespace CsvConstants;
using Brisel::Common::to_string;
using Row = CsvData::Row;
using Engine::CommitStore;

namespace SavedProgress {
namespace {

// What a kind of table must have: its keys, and which of them are flags.
struct Kind {
    std::vector<std::string> keys;
    std::vector<std::string> flags;
    bool isHint = false;
};

const Kind ITEMS{{Keys::ID, Keys::Item::IS_GET, Keys::Item::IS_USE},
                 {Keys::Item::IS_GET, Keys::Item::IS_USE}};
const Kind CONDITIONS{{Keys::ID, Keys::Condition::IS_COMPLATE}, {Keys::Condition::IS_COMPLATE}};
const Kind HINTS{
    {Keys::ID, Keys::Hint::TEXT, Keys::Hint::CONDITION_ID, Keys::Hint::CONDITION_KEY, Keys::Hint::IS_OPEN},
    {Keys::Hint::IS_OPEN},
    true};

const Kind& kindOf(const std::string& fileName) {
    if (fileName == FileName::ITEM)
        return ITEMS;
    return fileName == FileName::CONDITION ? CONDITIONS : HINTS;
}

bool isNumber(const std::string& text) {
    return !text.empty() && text.size() < 10 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool isFlag(const std::string& cell) {
    return cell == Flag::OFF || cell == Flag::ON;
}

// A table read from its bytes and checked cell by cell. Columns beyond the game's own are kept.
struct Table {
    // What is wrong with it; empty if nothing is.
    std::string fault;
    Row keys;
    // The sound rows, by id, with their cells in the order of the keys.
    std::map<std::string, Row> rows;
    // Their ids in file order.
    std::vector<std::string> ids;

    bool has(const std::string& id) const { return rows.contains(id); }
    int column(const std::string& key) const {
        const auto found = std::ranges::find(keys, key);
        return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
    }
    const std::string& cell(const std::string& id, const std::string& key) const {
        return rows.at(id)[column(key)];
    }
};

// A hint's facts: a list of ids, and a key for each.
bool namesItsFacts(const Table& table, const Row& row) {
    const auto ids = CsvData::getNestData(row[table.column(Keys::Hint::CONDITION_ID)]);
    return std::ranges::all_of(ids, isNumber) &&
           CsvData::getNestData(row[table.column(Keys::Hint::CONDITION_KEY)]).size() == ids.size();
}

Table parse(const std::string& bytes, const Kind& kind) {
    Table table;
    const auto fail = [&](const std::string& fault) {
        if (table.fault.empty())
            table.fault = fault;
    };
    auto lines = CsvData::decode(bytes);
    while (lines.size() > 1 && lines.back().empty()) // the line ends after the last row that editors leave
        lines.pop_back();

    table.keys = CsvData::subCsvLine(lines.front());
    const std::set<std::string> distinct(table.keys.begin(), table.keys.end());
    if (bytes.empty())
        fail("it is empty");
    else if (table.keys.front() != Keys::ID || distinct.size() != table.keys.size() ||
             !std::ranges::all_of(kind.keys, [&](auto& key) { return distinct.contains(key); }))
        fail("its first line is not the header of the game's " + CsvData::makeCsvLine(kind.keys));
    if (!table.fault.empty())
        return table;

    std::map<std::string, int> seen;
    for (size_t line = 1; line < lines.size(); ++line) {
        Row cells = CsvData::subCsvLine(lines[line]);
        const std::string where = "line " + to_string(static_cast<int>(line) + 1);
        if (isNumber(cells.front()))
            ++seen[cells.front()];
        if (cells.size() != table.keys.size())
            fail(where + " has " + to_string(static_cast<int>(cells.size())) + " cells in place of " +
                 to_string(static_cast<int>(table.keys.size())));
        else if (!isNumber(cells.front()))
            fail(where + " has no id");
        else if (!std::ranges::all_of(kind.flags,
                                      [&](auto& key) { return isFlag(cells[table.column(key)]); }))
            fail(where + " has a flag that is neither 0 nor 1");
        else if (kind.isHint && !namesItsFacts(table, cells))
            fail(where + " does not list its facts as ids with a key each");
        else {
            table.ids.push_back(cells.front());
            table.rows[cells.front()] = std::move(cells);
        }
    }
    // Not even the first copy of a row that is there twice can be trusted.
    for (const auto& [id, count] : seen)
        if (count > 1) {
            fail("the id " + id + " is there " + to_string(count) + " times");
            table.rows.erase(id);
            std::erase(table.ids, id);
        }
    return table;
}

// --- The installed copies ---

[[noreturn]] void installationIsDamaged(const std::string& fileName, const std::string& fault) {
    throw InstallationError("The game's installation is damaged: its " + fileName + " " + fault +
                            ". Please install the game again.");
}

std::string installedBytes(const std::string& fileName) {
    const std::string path = Engine::Files::find(fileName);
    if (path.empty())
        installationIsDamaged(fileName, "is missing");
    auto bytes = Engine::Files::read(path);
    if (!bytes)
        installationIsDamaged(fileName, Engine::Files::whatIsWrong(errno));
    return std::move(*bytes);
}

// The lengths and checksums that the build wrote beside the tables; their own checksum names the version of
// the tables, which every save records.
const std::map<std::string, CommitStore::Entry>& installedSums() {
    static const auto sums = [] {
        std::map<std::string, CommitStore::Entry> sums;
        const std::string file = Engine::CHECKSUMS_FILE;
        for (const auto& line : Brisel::Common::splitString(installedBytes(file), "\n")) {
            const auto words = Brisel::Common::splitString(line, " ");
            char* end = nullptr;
            CommitStore::Entry entry{.name = words.front()};
            if (line.empty())
                continue;
            if (words.size() == 3 && isNumber(words[1]) && words[2].size() == 8) {
                entry.length = std::stoull(words[1]);
                entry.checksum = static_cast<uint32_t>(std::strtoul(words[2].c_str(), &end, 16));
            }
            if (!end || *end != '\0')
                installationIsDamaged(file, "is damaged: \"" + line + "\" is no table's length and checksum");
            sums[entry.name] = entry;
        }
        return sums;
    }();
    return sums;
}

std::string installedVersion() {
    static const std::string version =
        Engine::hexOf(Engine::checksum(installedBytes(Engine::CHECKSUMS_FILE)));
    return version;
}

std::map<std::string, Table>& installedTables() {
    static std::map<std::string, Table> tables;
    return tables;
}

bool hasFittingIds(const std::string& fileName, const Table& table) {
    return std::ranges::all_of(table.ids, [&](const std::string& id) {
        const int number = Brisel::Common::stoi(id);
        if (fileName == FileName::ITEM)
            return IdRange::isItem(number);
        return fileName == FileName::CONDITION ? IdRange::isCondition(number) : number >= 3000;
    });
}

const Table& installed(const std::string& fileName) {
    auto& tables = installedTables();
    if (const auto known = tables.find(fileName); known != tables.end())
        return known->second;
    const std::string bytes = installedBytes(fileName);
    const auto sum = installedSums().find(fileName);
    if (sum == installedSums().end())
        installationIsDamaged(fileName, std::string("is not listed in its ") + Engine::CHECKSUMS_FILE);
    if (bytes.size() != sum->second.length || Engine::checksum(bytes) != sum->second.checksum)
        installationIsDamaged(fileName, "is damaged: it holds " + std::to_string(bytes.size()) +
                                            " bytes that are not the " + std::to_string(sum->second.length) +
                                            " that were installed");
    Table table = parse(bytes, kindOf(fileName));
    if (table.fault.empty() && table.ids.empty())
        table.fault = "has no rows";
    if (table.fault.empty() && !hasFittingIds(fileName, table))
        table.fault = "holds ids of another table";
    if (!table.fault.empty())
        installationIsDamaged(fileName, "is damaged: " + table.fault);
    return tables[fileName] = std::move(table);
}

// The table that holds a fact of a hint, by the range of its id.
std::string tableOf(int id, const std::string& hintTable) {
    if (IdRange::isItem(id))
        return FileName::ITEM;
    return IdRange::isCondition(id) ? FileName::CONDITION : hintTable;
}

// --- What a state of progress is ---

// One flag of one row.
struct Fact {
    std::string table, id, key;
    auto operator<=>(const Fact&) const = default;
};

bool isHunt(const Fact& fact) {
    const int id = Brisel::Common::stoi(fact.id);
    return IdRange::isHuntItem(id) || IdRange::isAnimal(id) || IdRange::isHuntCondition(id);
}

// The hints in the order of the game, each with the facts that put it behind the player.
struct Story {
    std::string hintTable;
    std::vector<std::vector<Fact>> steps;
    // Where each fact is first named.
    std::map<Fact, size_t> firstStep;

    explicit Story(const std::string& hints) : hintTable(hints) {
        const Table& table = installed(hints);
        for (const auto& id : table.ids) {
            const auto ids = CsvData::getNestData(table.cell(id, Keys::Hint::CONDITION_ID));
            const auto keys = CsvData::getNestData(table.cell(id, Keys::Hint::CONDITION_KEY));
            auto& facts = steps.emplace_back();
            for (size_t i = 0; i < ids.size(); ++i) {
                const int number = Brisel::Common::stoi(ids[i]);
                const std::string key =
                    IdRange::isItem(number)
                        ? (keys[i] == Keys::Item::IS_GET ? Keys::Item::IS_GET : Keys::Item::IS_USE)
                    : IdRange::isCondition(number) ? Keys::Condition::IS_COMPLATE
                                                   : Keys::Hint::IS_OPEN;
                facts.push_back({tableOf(number, hints), to_string(number), key});
                firstStep.emplace(facts.back(), steps.size() - 1);
            }
        }
    }

    // Whether the facts of a step are as play leaves them. A step that names an item's use beside what the
    // use brings about is one deed: the use never comes true without the rest, and where all the rest are
    // items, neither do they without the use. (A condition may come true before the use beside it: the ice
    // pick breaks two blocks, and is used up at the second.)
    bool isAsPlayLeavesIt(size_t step, const std::function<bool(const Fact&)>& holds) const {
        const auto& facts = steps[step];
        const auto isUse = [](const Fact& fact) { return fact.key == Keys::Item::IS_USE; };
        if (facts.size() < 2 || std::ranges::none_of(facts, isUse) || std::ranges::all_of(facts, isUse) ||
            std::ranges::any_of(facts, [&](const Fact& fact) { return fact.table == hintTable; }))
            return true;
        const bool used = std::ranges::any_of(facts, [&](auto& fact) { return isUse(fact) && holds(fact); });
        const bool allHold = std::ranges::all_of(facts, holds);
        if (used)
            return allHold;
        const bool itemsOnly =
            std::ranges::all_of(facts, [](auto& fact) { return fact.table == FileName::ITEM; });
        return !itemsOnly || std::ranges::none_of(facts, holds);
    }
    std::string hintAt(size_t step) const { return installed(hintTable).ids.at(step); }
};

bool holds(const Tables& tables, const Fact& fact) {
    return tables.at(fact.table)->getValue(fact.id, fact.key) == Flag::ON;
}

void set(Tables& tables, const Fact& fact, bool value) {
    tables.at(fact.table)->setValue(fact.id, fact.key, value ? Flag::ON : Flag::OFF);
}

// What makes a state one that play cannot reach: an item used that was never got, the facts of one deed not
// all true, or a row that a save lacks while a later step of its stage was done. With the step at fault.
struct Contradiction {
    std::string what;
    size_t step;
};

// Where the order of the steps is in doubt too, as in a save that kept no record of what it wrote, a step
// done while an earlier one of its stage is not is a contradiction as well.
enum class Order { FREE, STRICT };

std::optional<Contradiction> contradiction(const Tables& tables, const Story& story,
                                           const std::set<std::pair<std::string, std::string>>& missing,
                                           Order order = Order::FREE) {
    const CsvData& items = *tables.at(FileName::ITEM);
    const Fact cleared{FileName::CONDITION, to_string(static_cast<int>(ConditionType::GAME_CLEARED)),
                       Keys::Condition::IS_COMPLATE};
    if (holds(tables, cleared))
        for (const ItemType given : HUNT_STARTING_ITEMS)
            if (!holds(tables, {FileName::ITEM, to_string(static_cast<int>(given)), Keys::Item::IS_GET}))
                return Contradiction{"the hunt is on without the items that it starts with",
                                     story.firstStep.at(cleared) + 1};
    for (const auto& id : items.getValues(Keys::ID))
        if (items.getValue(id, Keys::Item::IS_USE) == Flag::ON &&
            items.getValue(id, Keys::Item::IS_GET) != Flag::ON) {
            const auto got = story.firstStep.find({FileName::ITEM, id, Keys::Item::IS_GET});
            const auto used = story.firstStep.find({FileName::ITEM, id, Keys::Item::IS_USE});
            return Contradiction{"the item " + id + " is used but was never got",
                                 got != story.firstStep.end()    ? got->second
                                 : used != story.firstStep.end() ? used->second
                                                                 : 0};
        }
    for (size_t step = 0; step < story.steps.size(); ++step) {
        if (!story.isAsPlayLeavesIt(step, [&](const Fact& fact) { return holds(tables, fact); }))
            return Contradiction{"the deed of the hint " + story.hintAt(step) + " is only half done", step};
    }
    for (const auto& [table, id] : missing)
        for (const auto& [fact, first] : story.firstStep)
            if (fact.table == table && fact.id == id)
                for (size_t later = first + 1; later < story.steps.size(); ++later)
                    if (isHunt(story.steps[later].front()) == isHunt(fact) &&
                        std::ranges::any_of(story.steps[later], [&](auto& f) { return holds(tables, f); }))
                        return Contradiction{"the row " + id + " of " + table + " is missing, and the hint " +
                                                 story.hintAt(later) + " is behind the player",
                                             first};
    if (order == Order::STRICT) {
        const auto isDone = [&](size_t step) {
            return std::ranges::any_of(story.steps[step], [&](const Fact& fact) {
                return fact.table != story.hintTable && holds(tables, fact);
            });
        };
        for (size_t later = story.steps.size(); later-- > 0;)
            if (isDone(later))
                for (size_t earlier = 0; earlier < later; ++earlier)
                    if (isHunt(story.steps[earlier].front()) == isHunt(story.steps[later].front()) &&
                        !isDone(earlier))
                        return Contradiction{"the hint " + story.hintAt(later) +
                                                 " is behind the player, but not " + story.hintAt(earlier) +
                                                 " before it",
                                             earlier};
    }
    return std::nullopt;
}

// --- Building the tables ---

// The installed table with the saved flags of each row that the save has, and the columns that the save has
// beyond it, such as another version's.
std::unique_ptr<CsvData> build(const std::string& name, const Table* saved) {
    const Table& shipped = installed(name);
    Row keys = shipped.keys;
    if (saved)
        for (const auto& key : saved->keys)
            if (std::ranges::count(keys, key) == 0)
                keys.push_back(key);
    CsvData::Lines lines{CsvData::makeCsvLine(keys)};
    for (const auto& id : shipped.ids) {
        Row row = shipped.rows.at(id);
        const bool isSaved = saved && saved->has(id);
        if (isSaved)
            for (const auto& key : kindOf(name).flags)
                row[shipped.column(key)] = saved->cell(id, key);
        for (size_t extra = shipped.keys.size(); extra < keys.size(); ++extra)
            row.push_back(isSaved ? saved->cell(id, keys[extra]) : "");
        lines.push_back(CsvData::makeCsvLine(row));
    }
    return std::make_unique<CsvData>(name, lines);
}

// The parsed tables of one moment of play, and what is wrong with those that are not sound.
struct Moment {
    std::map<std::string, Table> tables;
    std::map<std::string, std::string> faults;
    // Whether every table is known whole, by its checksum.
    bool isVerified = false;
};

Tables buildAll(const std::vector<std::string>& fileNames, const Moment* from) {
    Tables tables;
    for (const auto& name : fileNames) {
        const Table* saved = nullptr;
        if (from && from->tables.contains(name))
            saved = &from->tables.at(name);
        tables[name] = build(name, saved);
    }
    return tables;
}

// The rows of each table that the moment lacks, though the installation has them.
std::set<std::pair<std::string, std::string>> missingRows(const Moment& moment) {
    std::set<std::pair<std::string, std::string>> missing;
    for (const auto& [name, table] : moment.tables)
        for (const auto& id : installed(name).ids)
            if (!table.has(id))
                missing.emplace(name, id);
    return missing;
}

// Keeps every sound fact of the newest moment. A row that it lacks is taken from the newest older moment
// that has it; where that leaves doubt (a row not found whole, or found only as it was before some of its
// flags could have come true), the row and every step that follows it in its stage are undone, since a step
// may rest on it. Once the escape is surely done, a doubtful row of it holds up nothing of the hunt. Gives
// the hint where play goes on.
std::string salvage(Tables& tables, const std::vector<Moment>& moments, const Story& story) {
    std::vector<Fact> doubtful;
    for (const char* name : {FileName::ITEM, FileName::CONDITION})
        for (const auto& id : installed(name).ids) {
            const auto source = std::ranges::find_if(moments, [&](const Moment& moment) {
                return moment.tables.contains(name) && moment.tables.at(name).has(id);
            });
            const bool newest = source == moments.begin();
            for (const auto& key : kindOf(name).flags) {
                const bool value =
                    source != moments.end() && source->tables.at(name).cell(id, key) == Flag::ON;
                set(tables, {name, id, key}, value);
                if (!newest && !value)
                    doubtful.push_back({name, id, key});
            }
        }
    for (const auto& id : installed(story.hintTable).ids) {
        const auto source = std::ranges::find_if(moments, [&](const Moment& moment) {
            return moment.tables.contains(story.hintTable) && moment.tables.at(story.hintTable).has(id);
        });
        set(tables, {story.hintTable, id, Keys::Hint::IS_OPEN},
            source != moments.end() &&
                source->tables.at(story.hintTable).cell(id, Keys::Hint::IS_OPEN) == Flag::ON);
    }

    const Fact cleared{FileName::CONDITION, to_string(static_cast<int>(ConditionType::GAME_CLEARED)),
                       Keys::Condition::IS_COMPLATE};
    const bool surelyCleared =
        holds(tables, cleared) && std::ranges::find(doubtful, cleared) == doubtful.end();
    std::optional<size_t> mainFrom, huntFrom;
    for (const Fact& fact : doubtful) {
        if (!isHunt(fact) && surelyCleared)
            continue;
        // A fact that no hint names is of no step; a got item's use is of the step of its getting.
        Fact named = fact;
        if (!story.firstStep.contains(named) && fact.key == Keys::Item::IS_USE)
            named.key = Keys::Item::IS_GET;
        const auto step = story.firstStep.find(named);
        if (step == story.firstStep.end())
            continue;
        auto& from = isHunt(fact) ? huntFrom : mainFrom;
        from = std::min(from.value_or(step->second), step->second);
    }
    // Facts that no hint names (a door's opening seen, a lock's solving) have no step: those of an undone
    // stage go too, as the views bring them about again.
    const auto undo = [&](size_t from, bool hunt) {
        const Fact tutorial{FileName::CONDITION, to_string(static_cast<int>(ConditionType::TUTORIAL_SHOWN)),
                            Keys::Condition::IS_COMPLATE};
        for (const char* name : {FileName::ITEM, FileName::CONDITION})
            for (const auto& id : installed(name).ids)
                for (const auto& key : kindOf(name).flags) {
                    const Fact fact{name, id, key};
                    const auto step = story.firstStep.find(fact);
                    if ((hunt && !isHunt(fact)) || fact == tutorial)
                        continue;
                    if (step == story.firstStep.end() ? fact.key != Keys::Item::IS_USE : step->second >= from)
                        set(tables, fact, false);
                }
        // A use that no hint names goes with the getting.
        const CsvData& items = *tables.at(FileName::ITEM);
        for (const auto& id : items.getValues(Keys::ID))
            if (items.getValue(id, Keys::Item::IS_GET) == Flag::OFF)
                set(tables, {FileName::ITEM, id, Keys::Item::IS_USE}, false);
    };
    if (mainFrom)
        undo(*mainFrom, false);
    else if (huntFrom)
        undo(*huntFrom, true);
    // The escape cannot be done without every step of it: a step of it that nothing sound puts behind the
    // player was done by the facts of it that are in doubt.
    if (surelyCleared)
        for (const auto& facts : story.steps)
            if (!isHunt(facts.front()) &&
                std::ranges::none_of(facts, [&](auto& fact) { return holds(tables, fact); }))
                for (const Fact& fact : facts)
                    if (std::ranges::find(doubtful, fact) != doubtful.end())
                        set(tables, fact, true);

    // Nothing is used before it is got, and the hunt starts with its items. What is kept may still be a state
    // that play cannot reach, where a table was kept from a moment before the other: then what follows the
    // step at fault is undone too.
    for (size_t round = 0; round <= story.steps.size(); ++round) {
        const CsvData& items = *tables.at(FileName::ITEM);
        for (const auto& id : items.getValues(Keys::ID))
            if (items.getValue(id, Keys::Item::IS_USE) == Flag::ON)
                set(tables, {FileName::ITEM, id, Keys::Item::IS_GET}, true);
        if (holds(tables, cleared))
            for (const ItemType given : HUNT_STARTING_ITEMS) {
                const std::string id = to_string(static_cast<int>(given));
                if (!holds(tables, {FileName::ITEM, id, Keys::Item::IS_GET}))
                    set(tables, {FileName::ITEM, id, Keys::Item::IS_GET}, true);
            }
        const auto wrong = contradiction(tables, story, {});
        if (!wrong)
            break;
        undo(wrong->step, isHunt(story.steps[wrong->step].front()));
    }

    // Play goes on at the first hint that none of its facts puts behind the player.
    for (size_t step = 0; step < story.steps.size(); ++step)
        if (std::ranges::none_of(story.steps[step], [&](const Fact& fact) { return holds(tables, fact); }))
            return story.hintAt(step);
    return story.hintAt(story.steps.size() - 1);
}

// --- The saves ---

CommitStore& store() {
    static CommitStore store({FileName::ITEM, FileName::CONDITION, FileName::HINT, FileName::EN_HINT});
    return store;
}

std::string hintTableOf(const std::vector<std::string>& fileNames) {
    return *std::ranges::find_if(fileNames, [](auto& name) { return &kindOf(name) == &HINTS; });
}

// Every table of a commit that names it, parsed; a commit of another version may lack rows and columns.
Moment momentOf(const CommitStore::Found& commit, const std::vector<std::string>& fileNames, bool isNewest) {
    Moment moment{.isVerified = commit.isWhole()};
    for (const auto& name : fileNames) {
        if (!commit.record.entry(name))
            continue;
        if (const auto fault = commit.faults.find(name); fault != commit.faults.end()) {
            moment.faults[name] = fault->second;
            // Its rows are still worth reading for what can be salvaged, where the commit's place holds them.
            const auto places = isNewest
                                    ? std::vector{CommitStore::Place::CURRENT, CommitStore::Place::STAGED}
                                    : std::vector{CommitStore::Place::PREVIOUS};
            for (const auto place : places)
                if (const auto bytes = CommitStore::read(name, place)) {
                    Table table = parse(*bytes, kindOf(name));
                    if (table.fault.empty() || !table.ids.empty()) {
                        moment.tables[name] = std::move(table);
                        break;
                    }
                }
            continue;
        }
        Table table = parse(commit.files.at(name), kindOf(name));
        if (!table.fault.empty())
            moment.faults[name] = table.fault;
        moment.tables[name] = std::move(table);
    }
    for (const char* name : {FileName::ITEM, FileName::CONDITION})
        if (!commit.record.entry(name))
            moment.faults[name] = "the save has no such table";
    moment.isVerified = moment.isVerified && moment.faults.empty();
    return moment;
}

// A save made before saves had records: the tables in their places, or in those of the save before.
Moment looseMoment(const std::vector<std::string>& fileNames, CommitStore::Place place) {
    Moment moment;
    for (const auto& name : fileNames) {
        const std::string path = Engine::Files::writableDirectory() + name + CommitStore::suffixOf(place);
        const auto bytes = CommitStore::read(name, place);
        if (!bytes) {
            if (Engine::Files::exists(path) || errno != ENOENT)
                moment.faults[name] = "it is not a plain file of at most 1 MiB";
            continue;
        }
        Table table = parse(*bytes, kindOf(name));
        if (!table.fault.empty())
            moment.faults[name] = table.fault;
        else if (std::ranges::none_of(table.ids, [&](auto& id) { return installed(name).has(id); }))
            moment.faults[name] = "it holds none of the game's rows";
        moment.tables[name] = std::move(table);
    }
    const bool items = moment.tables.contains(FileName::ITEM),
               conditions = moment.tables.contains(FileName::CONDITION);
    if (items != conditions) // the game has always saved these two together
        moment.faults[items ? FileName::CONDITION : FileName::ITEM] = "it is missing beside the other table";
    return moment;
}

bool isEmpty(const Moment& moment) {
    return moment.tables.empty() && moment.faults.empty();
}

void logRead(const std::vector<std::string>& fileNames, const Moment* from) {
    for (const auto& name : fileNames)
        if (from && from->tables.contains(name))
            Engine::Log::info("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", name.c_str());
        else
            Engine::Log::info("%s:デフォルトデータ", name.c_str());
}

void reportDamage(const std::string& what, const std::map<std::string, std::string>& faults,
                  const std::string& outcome) {
    for (const auto& [name, fault] : faults)
        Engine::Log::error("%s of %s is damaged (%s). %s", name.c_str(), what.c_str(), fault.c_str(),
                           outcome.c_str());
}

std::map<std::string, std::string> bytesOf(const Tables& tables) {
    std::map<std::string, std::string> files;
    for (const auto& [name, table] : tables)
        files[name] = table->toFileBytes();
    return files;
}

// The record of a save without one: what is in the places of its sound tables, so that a commit keeps them as
// the save before and sets the others aside.
CommitStore::Record looseRecord(const Moment& moment,
                                CommitStore::Place place = CommitStore::Place::CURRENT) {
    CommitStore::Record record;
    for (const auto& [name, table] : moment.tables)
        if (!moment.faults.contains(name))
            if (const auto bytes = CommitStore::read(name, place))
                record.entries.push_back({name, bytes->size(), Engine::checksum(*bytes)});
    return record;
}

} // namespace

void checkInstallation() {
    installedVersion();
    for (const char* name : {FileName::ITEM, FileName::CONDITION, FileName::HINT, FileName::EN_HINT})
        installed(name);
    for (const char* hintTable : {FileName::HINT, FileName::EN_HINT})
        for (const auto& [id, hint] : installed(hintTable).rows)
            for (const auto& fact :
                 CsvData::getNestData(installed(hintTable).cell(id, Keys::Hint::CONDITION_ID)))
                if (!installed(tableOf(Brisel::Common::stoi(fact), hintTable)).has(fact))
                    installationIsDamaged(hintTable, "is damaged: the hint " + id + " names " + fact +
                                                         ", which no table has");
}

bool save(const std::map<std::string, std::string>& files) {
    if (store().commit(files, installedVersion()))
        return true;
    Engine::Log::error("Could not save the game in %s: %s", Engine::Files::writableDirectory().c_str(),
                       std::strerror(errno));
    return false;
}

Tables load(const std::vector<std::string>& fileNames) {
    const Story story(hintTableOf(fileNames));
    const auto commits = store().scan();
    for (const auto& record : store().damagedRecords())
        Engine::Log::error("The save's record %s is damaged, and is not read", record.c_str());

    std::vector<Moment> moments;
    for (const auto& commit : commits)
        moments.push_back(momentOf(commit, fileNames, moments.empty()));
    const auto nameOf = [](size_t at) { return at == 0 ? std::string("the last save") : "a save before it"; };

    // The newest commit that is whole and, if another version of the game made it, that play can reach.
    for (size_t at = 0; at < commits.size(); ++at) {
        if (!moments[at].isVerified)
            continue;
        Tables tables = buildAll(fileNames, &moments[at]);
        if (commits[at].record.version != installedVersion())
            if (const auto wrong = contradiction(tables, story, missingRows(moments[at]))) {
                moments[at].faults["the progress"] =
                    "another version of the game made it, and " + wrong->what;
                moments[at].isVerified = false;
                continue;
            }
        logRead(fileNames, &moments[at]);
        for (size_t newer = 0; newer < at; ++newer)
            reportDamage(nameOf(newer), moments[newer].faults,
                         at == 1 ? "The save before it is played on." : "An earlier save is played on.");
        // Once it is in its place, the progress is as the commit left it; otherwise it is saved anew, and
        // only then is anything set aside.
        if (!store().adopt(commits[at].record) || at > 0)
            save(bytesOf(tables));
        return tables;
    }

    Moment current = looseMoment(fileNames, CommitStore::Place::CURRENT);
    if (commits.empty() && store().damagedRecords().empty()) {
        // Written before saves had records: read as it is, unless play could not have left it so.
        if (isEmpty(current)) {
            logRead(fileNames, nullptr);
            return buildAll(fileNames, nullptr);
        }
        if (current.faults.empty()) {
            Tables tables = buildAll(fileNames, &current);
            const auto wrong = contradiction(tables, story, missingRows(current), Order::STRICT);
            if (!wrong) {
                logRead(fileNames, &current);
                store().adopt(looseRecord(current));
                return tables;
            }
            current.faults["the progress"] = wrong->what;
        }
        Moment before = looseMoment(fileNames, CommitStore::Place::PREVIOUS);
        if (!isEmpty(before) && before.faults.empty()) {
            Tables tables = buildAll(fileNames, &before);
            if (!contradiction(tables, story, missingRows(before), Order::STRICT)) {
                logRead(fileNames, &before);
                reportDamage(nameOf(0), current.faults, "The save before it is played on.");
                store().adopt(looseRecord(before, CommitStore::Place::PREVIOUS));
                save(bytesOf(tables));
                return tables;
            }
        }
        moments.push_back(std::move(current));
        if (!isEmpty(before))
            moments.push_back(std::move(before));
    } else if (commits.empty()) {
        // Only the record is damaged: the tables in their places are the best left of the last save.
        moments.push_back(std::move(current));
    }

    Tables tables = buildAll(fileNames, nullptr);
    const std::string goesOnAt = salvage(tables, moments, story);
    logRead(fileNames, &moments.front());
    for (size_t at = 0; at < moments.size(); ++at)
        reportDamage(nameOf(at), moments[at].faults,
                     "No whole save is left: what is sound of it is played on from the hint " + goesOnAt +
                         ".");
    if (commits.empty())
        store().adopt(looseRecord(moments.front()));
    else
        store().adopt(commits.front().record);
    save(bytesOf(tables));
    return tables;
}

namespace {

Engine::CommitWriter& writer() {
    static Engine::CommitWriter writer(store());
    return writer;
}

} // namespace

void saveLater(const std::map<std::string, std::string>& files) {
    writer().commit(files, installedVersion());
}

bool reportFailedSaves() {
    const auto failures = writer().takeFailures();
    for (const auto& failure : failures)
        Engine::Log::error("Could not save the game in %s: %s", Engine::Files::writableDirectory().c_str(),
                           failure.c_str());
    return !failures.empty();
}

bool isSaving() {
    return !writer().isIdle();
}

void finishSaves() {
    writer().wait();
}

} // namespace SavedProgress
