#include "Manager/SavedProgress.h"

#include "Common/Common.h"
#include "Common/SaveFiles.h"
#include "Constants/CsvConstants.h"
#include "Constants/Ids.h"
#include "Engine/Storage/Files.h"

#include <algorithm>
#include <set>

using namespace CsvConstants;
using Brisel::Common::to_string;
using Save = SaveFiles::Save;
using Row = CsvData::Row;

namespace SavedProgress {
namespace {

// The columns of a kind of table, in the order that the game writes them.
struct Kind {
    std::vector<std::string> keys;
    std::vector<int> flagColumns;
    bool isHint = false;
};

const Kind ITEMS{{Keys::ID, Keys::Item::IS_GET, Keys::Item::IS_USE}, {1, 2}};
const Kind CONDITIONS{{Keys::ID, Keys::Condition::IS_COMPLATE}, {1}};
const Kind HINTS{
    {Keys::ID, Keys::Hint::TEXT, Keys::Hint::CONDITION_ID, Keys::Hint::CONDITION_KEY, Keys::Hint::IS_OPEN},
    {4},
    true};
constexpr int HINT_IDS = 2, HINT_KEYS = 3;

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

// A hint's facts: a list of ids, and a key for each.
bool namesItsFacts(const Row& row) {
    const auto ids = CsvData::getNestData(row[HINT_IDS]);
    return std::ranges::all_of(ids, isNumber) && CsvData::getNestData(row[HINT_KEYS]).size() == ids.size();
}

// A table read from its bytes and checked cell by cell.
struct Table {
    // What is wrong with it; empty if nothing is.
    std::string fault;
    // The sound rows, by id, with the cells in the order of their kind's keys.
    std::map<std::string, Row> rows;
    // Their ids in file order.
    std::vector<std::string> ids;

    bool has(const std::string& id) const { return rows.contains(id); }
};

Table parse(const std::string& bytes, const Kind& kind) {
    Table table;
    const auto fail = [&](const std::string& fault) {
        if (table.fault.empty())
            table.fault = fault;
    };
    auto lines = CsvData::decode(bytes);
    if (lines.size() > 1 && lines.back().empty()) // the line end after the last row that editors leave
        lines.pop_back();

    const Row header = CsvData::subCsvLine(lines.front());
    std::vector<size_t> columns;
    for (const auto& key : kind.keys)
        columns.push_back(std::ranges::find(header, key) - header.begin());
    if (bytes.empty())
        fail("it is empty");
    else if (header.size() != kind.keys.size() || header.front() != Keys::ID ||
             std::ranges::count(columns, header.size()) > 0)
        fail("its first line is not the header of the game's " + CsvData::makeCsvLine(kind.keys));
    if (!table.fault.empty())
        return table;

    std::map<std::string, int> seen;
    for (size_t line = 1; line < lines.size(); ++line) {
        const Row cells = CsvData::subCsvLine(lines[line]);
        const std::string where = "line " + to_string(static_cast<int>(line) + 1);
        if (isNumber(cells.front()))
            ++seen[cells.front()];
        if (cells.size() != header.size()) {
            fail(where + " has " + to_string(static_cast<int>(cells.size())) + " cells in place of " +
                 to_string(static_cast<int>(header.size())));
            continue;
        }
        Row row;
        for (const size_t column : columns)
            row.push_back(cells[column]);
        if (!isNumber(row.front()))
            fail(where + " has no id");
        else if (!std::ranges::all_of(kind.flagColumns, [&](int column) { return isFlag(row[column]); }))
            fail(where + " has a flag that is neither 0 nor 1");
        else if (kind.isHint && !namesItsFacts(row))
            fail(where + " does not list its facts as ids with a key each");
        else {
            table.ids.push_back(row.front());
            table.rows[row.front()] = std::move(row);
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

std::map<std::string, Table>& installedTables() {
    static std::map<std::string, Table> tables;
    return tables;
}

[[noreturn]] void installationIsDamaged(const std::string& fileName, const std::string& fault) {
    throw InstallationError("The game's installation is damaged: its " + fileName + " " + fault +
                            ". Please install the game again.");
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
    const std::string path = Engine::Files::find(fileName);
    if (path.empty())
        installationIsDamaged(fileName, "is missing");
    const auto bytes = Engine::Files::read(path);
    if (!bytes)
        installationIsDamaged(fileName, "cannot be read");
    Table table = parse(*bytes, kindOf(fileName));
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

// --- The saves ---

// One save, as read from the disk.
struct Candidate {
    Save save;
    std::map<std::string, Table> tables; // of the files that are there
    std::map<std::string, std::string> faults;
    // The names of the files that are there, whatever they are.
    std::set<std::string> files;

    bool isPresent() const { return !files.empty(); }
    bool isSound() const { return isPresent() && faults.empty(); }
    std::string nameOf() const { return save == Save::CURRENT ? "the last save" : "the save before it"; }
};

Candidate readSave(Save save, const std::vector<std::string>& fileNames) {
    Candidate candidate{.save = save};
    for (const auto& name : fileNames) {
        const SaveFiles::File file = SaveFiles::read(name, save);
        if (file.kind == SaveFiles::File::Kind::MISSING)
            continue;
        candidate.files.insert(name);
        if (file.kind == SaveFiles::File::Kind::UNUSABLE) {
            candidate.faults[name] = "it is not a plain file of at most 1 MiB";
            continue;
        }
        Table table = parse(file.bytes, kindOf(name));
        if (table.fault.empty() &&
            std::ranges::none_of(table.ids, [&](auto& id) { return installed(name).has(id); }))
            table.fault = "it holds none of the game's rows";
        if (!table.fault.empty())
            candidate.faults[name] = table.fault;
        candidate.tables[name] = std::move(table);
    }
    // The game always saves these two together.
    for (const auto& [one, other] :
         {std::pair{FileName::ITEM, FileName::CONDITION}, {FileName::CONDITION, FileName::ITEM}})
        if (!candidate.files.contains(one) && candidate.files.contains(other))
            candidate.faults[one] = std::string("it is missing beside ") + other;
    return candidate;
}

// Rows are never taken out of a table, unless another version of the game no longer has them.
void findCuts(Candidate& current, const Candidate& previous) {
    for (auto& [name, table] : current.tables) {
        const auto before = previous.tables.find(name);
        if (current.faults.contains(name) || before == previous.tables.end() ||
            previous.faults.contains(name))
            continue;
        for (const auto& id : before->second.ids)
            if (installed(name).has(id) && !table.has(id)) {
                current.faults[name] = "it ends early: the row " + id + " and others are missing";
                break;
            }
    }
}

std::unique_ptr<CsvData> build(const std::string& name, const Table* saved) {
    const Kind& kind = kindOf(name);
    const Table& shipped = installed(name);
    CsvData::Lines lines{CsvData::makeCsvLine(kind.keys)};
    for (const auto& id : shipped.ids) {
        Row row = shipped.rows.at(id);
        if (saved && saved->has(id))
            for (const int column : kind.flagColumns)
                row[column] = saved->rows.at(id)[column];
        lines.push_back(CsvData::makeCsvLine(row));
    }
    return std::make_unique<CsvData>(name, lines);
}

Tables buildAll(const std::vector<std::string>& fileNames, const Candidate* from) {
    Tables tables;
    for (const auto& name : fileNames) {
        const Table* saved = nullptr;
        if (from && from->tables.contains(name))
            saved = &from->tables.at(name);
        tables[name] = build(name, saved);
    }
    return tables;
}

// Keeps the progress of the hints that are behind the player without a doubt: the longest run of the hints'
// order of which each is out of date, and all of whose facts are sound. All else is undone but what those
// facts imply, so that what is kept is a state that play itself reaches: the views take it up from there,
// as they do after a kill. Gives the hint where play goes on.
std::string salvage(Tables& tables, const Candidate& from, const std::string& hintTable) {
    // Whether a hint was opened matters to nothing else, so it is safely taken as not.
    const auto isSound = [&](const std::string& name, const std::string& id) {
        if (name == hintTable)
            return true;
        const auto table = from.tables.find(name);
        return table == from.tables.end() ? !from.faults.contains(name) : table->second.has(id);
    };
    const auto keyOf = [](int id, const std::string& key) {
        if (IdRange::isItem(id))
            return key == Keys::Item::IS_GET ? Keys::Item::IS_GET : Keys::Item::IS_USE;
        return IdRange::isCondition(id) ? Keys::Condition::IS_COMPLATE : Keys::Hint::IS_OPEN;
    };
    struct Fact {
        std::string table, id, key;
    };
    const auto factsOf = [&](const Row& hint) {
        std::vector<Fact> facts;
        const auto ids = CsvData::getNestData(hint[HINT_IDS]);
        const auto keys = CsvData::getNestData(hint[HINT_KEYS]);
        for (size_t i = 0; i < ids.size(); ++i) {
            const int id = Brisel::Common::stoi(ids[i]);
            facts.push_back({tableOf(id, hintTable), to_string(id), keyOf(id, keys[i])});
        }
        return facts;
    };

    const Table& hints = installed(hintTable);
    size_t run = 0;
    for (; run < hints.ids.size(); ++run) {
        const auto facts = factsOf(hints.rows.at(hints.ids[run]));
        const bool surelyDone =
            std::ranges::all_of(facts, [&](const Fact& fact) { return isSound(fact.table, fact.id); }) &&
            std::ranges::any_of(facts, [&](const Fact& fact) {
                return tables.at(fact.table)->getValue(fact.id, fact.key) == Flag::ON;
            });
        if (!surelyDone)
            break;
    }
    // An item whose use no hint names keeps its use as saved.
    std::set<std::string> namedUses;
    for (const auto& id : hints.ids)
        for (const Fact& fact : factsOf(hints.rows.at(id)))
            if (fact.key == Keys::Item::IS_USE)
                namedUses.insert(fact.id);
    std::vector<Fact> kept;
    const auto keep = [&](const Fact& fact) {
        if (tables.at(fact.table)->getValue(fact.id, fact.key) == Flag::ON)
            kept.push_back(fact);
    };
    for (size_t done = 0; done < run; ++done)
        for (const Fact& fact : factsOf(hints.rows.at(hints.ids[done])))
            if (fact.table != hintTable) {
                keep(fact);
                if (fact.key == Keys::Item::IS_GET && !namedUses.contains(fact.id))
                    keep({fact.table, fact.id, Keys::Item::IS_USE});
            }

    // Nothing else is kept of the progress but what follows from those facts.
    for (const char* name : {FileName::ITEM, FileName::CONDITION}) {
        CsvData& table = *tables.at(name);
        for (const auto& id : table.getValues(Keys::ID))
            for (const int column : kindOf(name).flagColumns)
                table.setValue(id, kindOf(name).keys[column], Flag::OFF);
    }
    for (const Fact& fact : kept) {
        tables.at(fact.table)->setValue(fact.id, fact.key, Flag::ON);
        if (fact.key == Keys::Item::IS_USE) // nothing is used before it is got
            tables.at(fact.table)->setValue(fact.id, Keys::Item::IS_GET, Flag::ON);
    }
    const std::string cleared = to_string(static_cast<int>(ConditionType::GAME_CLEARED));
    if (tables.at(FileName::CONDITION)->getValue(cleared, Keys::Condition::IS_COMPLATE) == Flag::ON)
        for (const ItemType given : HUNT_STARTING_ITEMS)
            tables.at(FileName::ITEM)
                ->setValue(to_string(static_cast<int>(given)), Keys::Item::IS_GET, Flag::ON);
    for (size_t later = run; later < hints.ids.size(); ++later)
        for (const Fact& fact : factsOf(hints.rows.at(hints.ids[later])))
            if (fact.table == hintTable)
                tables.at(fact.table)->setValue(fact.id, fact.key, Flag::OFF);
    return run < hints.ids.size() ? hints.ids[run] : hints.ids.back();
}

void report(const Candidate& damaged, const std::string& outcome) {
    for (const auto& [name, fault] : damaged.faults) {
        const std::string aside = damaged.files.contains(name) ? SaveFiles::setAside(name, damaged.save) : "";
        Engine::Log::error("%s of %s is damaged (%s). %s%s", name.c_str(), damaged.nameOf().c_str(),
                           fault.c_str(), outcome.c_str(),
                           aside.empty() ? "" : (" The file is kept as " + aside + ".").c_str());
    }
}

// So that what is left on the disk is whole saves.
void removeSoundFiles(const Candidate& candidate) {
    for (const auto& [name, table] : candidate.tables)
        if (!candidate.faults.contains(name))
            SaveFiles::remove(name, candidate.save);
}

} // namespace

void checkInstallation() {
    for (const char* name : {FileName::ITEM, FileName::CONDITION, FileName::HINT, FileName::EN_HINT})
        installed(name);
    for (const char* hintTable : {FileName::HINT, FileName::EN_HINT})
        for (const auto& [id, hint] : installed(hintTable).rows)
            for (const auto& fact : CsvData::getNestData(hint[HINT_IDS]))
                if (!installed(tableOf(Brisel::Common::stoi(fact), hintTable)).has(fact))
                    installationIsDamaged(hintTable, "is damaged: the hint " + id + " names " + fact +
                                                         ", which no table has");
}

Tables load(const std::vector<std::string>& fileNames) {
    Candidate current = readSave(Save::CURRENT, fileNames);
    const Candidate previous = readSave(Save::PREVIOUS, fileNames);
    findCuts(current, previous);

    if (current.isSound() || (!current.isPresent() && !previous.isPresent()))
        return buildAll(fileNames, current.isPresent() ? &current : nullptr);
    if (previous.isSound()) {
        report(current, "The save before it is played on.");
        removeSoundFiles(current);
        return buildAll(fileNames, &previous);
    }

    const Candidate& newest = current.isPresent() ? current : previous;
    Tables tables = buildAll(fileNames, &newest);
    const auto hintTable =
        *std::ranges::find_if(fileNames, [](auto& name) { return &kindOf(name) == &HINTS; });
    const std::string goesOnAt = salvage(tables, newest, hintTable);
    const std::string outcome =
        "No sound save is left: what it holds is played on from the hint " + goesOnAt + ".";
    for (const Candidate* damaged : std::initializer_list<const Candidate*>{&current, &previous}) {
        report(*damaged, outcome);
        removeSoundFiles(*damaged);
    }
    return tables;
}

} // namespace SavedProgress
