#include "Manager/SavedProgress.h"

#include "Common/Common.h"
#include "Constants/CsvConstants.h"
#include "Engine/Storage/CommitStore.h"
#include "Engine/Storage/CommitWriter.h"
#include "Engine/Storage/Files.h"
#include "Manager/Installation.h"
#include "Manager/ProgressTable.h"
#include "Manager/Salvage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

using namespace CsvConstants;
using Engine::CommitStore;
using ProgressTable::Table;
using PuzzleChart::Fact;
using PuzzleChart::State;

namespace SavedProgress {
namespace {

CommitStore& store() {
    static CommitStore store({FileName::ITEM, FileName::CONDITION, FileName::HINT, FileName::EN_HINT});
    return store;
}

bool isProgress(const std::string& name) {
    return name == FileName::ITEM || name == FileName::CONDITION;
}

// One copy of a table as it was found.
struct Copy {
    Table table;
    // Its bytes are what its save wrote, as their length and checksum show.
    bool isWhole = false;
};

// What one save holds, as it was found.
struct Moment {
    std::map<std::string, Copy> copies;
    std::map<std::string, std::string> faults;
    // Tables whose bytes had to be mended before they matched what was written.
    bool isMended = false;

    bool isWhole() const { return faults.empty(); }
    bool isEmpty() const { return copies.empty() && faults.empty(); }
};

// --- Mending ---

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool isFlagCell(const std::string& bytes, size_t at) {
    return (bytes[at] == '0' || bytes[at] == '1') && at > 0 && bytes[at - 1] == ',' &&
           (at + 1 == bytes.size() || bytes[at + 1] == ',' || bytes[at + 1] == '\n');
}

// What was written, from bytes that differ from it only where what they hold is untouched (a byte-order mark,
// carriage returns or line ends at the end, which editors and copying tools leave), or by one flag, which the
// checksum both finds and undoes. With what they differed by; nothing if they differ otherwise.
std::optional<std::pair<std::string, std::string>> mend(std::string bytes, const Engine::FileSum& sum) {
    std::string changes;
    const auto note = [&](const char* change) {
        changes += (changes.empty() ? "" : " and ") + std::string(change);
    };
    if (bytes.starts_with(BYTE_ORDER_MARK)) {
        bytes.erase(0, BYTE_ORDER_MARK.size());
        note("a byte-order mark");
    }
    if (std::erase(bytes, '\r') > 0)
        note("carriage returns");
    if (!sum.matches(bytes) && bytes.ends_with('\n')) {
        while (bytes.ends_with('\n'))
            bytes.pop_back();
        note("blank lines at the end");
    }
    if (sum.matches(bytes))
        return std::pair(bytes, changes);
    if (bytes.size() == sum.length)
        for (size_t at = 0; at < bytes.size(); ++at)
            if (isFlagCell(bytes, at)) {
                bytes[at] ^= 1;
                if (sum.checksum == Engine::checksum(bytes)) {
                    note("one flag");
                    return std::pair(bytes, changes);
                }
                bytes[at] ^= 1;
            }
    return std::nullopt;
}

// --- Reading ---

// The commit's tables as they were found. A table of the game's that the commit does not name was written by
// another version, or in another language before every language's hints were saved together: a hint table is
// then read as it stands.
Moment momentOf(const CommitStore::Found& commit, const std::vector<std::string>& names, bool isNewest,
                const std::string& what) {
    Moment moment;
    for (const auto& name : names) {
        const auto& kind = ProgressTable::kindOf(name);
        const auto* entry = commit.record.entry(name);
        if (!entry) {
            if (isProgress(name))
                moment.faults[name] = "the save has no such table";
            else if (const auto bytes = CommitStore::read(name, CommitStore::Place::CURRENT))
                if (Table table = ProgressTable::parse(*bytes, kind); table.fault.empty())
                    moment.copies[name] = {std::move(table)};
            continue;
        }
        if (const auto found = commit.files.find(name); found != commit.files.end()) {
            Copy copy{ProgressTable::parse(found->second, kind), true};
            if (!copy.table.fault.empty())
                moment.faults[name] = copy.table.fault;
            moment.copies[name] = std::move(copy);
            continue;
        }
        // Only the newest commit's own copy is mended, so that a recovery cut short and tried again, which
        // has moved things, mends the same bytes as the first try, or none.
        const Engine::FileSum sum{entry->name, entry->length, entry->checksum};
        if (isNewest)
            if (const auto bytes = CommitStore::read(name, CommitStore::Place::CURRENT))
                if (const auto mended = mend(*bytes, sum)) {
                    Engine::Log::warning("%s of %s differs from what was written only by %s, and is read for "
                                         "what it holds",
                                         name.c_str(), what.c_str(), mended->second.c_str());
                    moment.copies[name] = {ProgressTable::parse(mended->first, kind), true};
                    moment.isMended = true;
                }
        if (moment.copies.contains(name))
            continue;
        moment.faults[name] = commit.faults.at(name);
        // Its rows are still worth reading for what can be salvaged, where the commit's place holds them.
        const auto places = isNewest ? std::vector{CommitStore::Place::CURRENT, CommitStore::Place::STAGED}
                                     : std::vector{CommitStore::Place::PREVIOUS};
        for (const auto place : places)
            if (const auto bytes = CommitStore::read(name, place)) {
                Table table = ProgressTable::parse(*bytes, kind);
                if (table.fault.empty() || !table.ids.empty()) {
                    moment.copies[name] = {std::move(table)};
                    break;
                }
            }
    }
    return moment;
}

// A save made before saves had records: the tables in their places, or in those of the save before.
Moment looseMoment(const std::vector<std::string>& names, CommitStore::Place place) {
    Moment moment;
    for (const auto& name : names) {
        const std::string path = Engine::Files::writableDirectory() + name + CommitStore::suffixOf(place);
        const auto bytes = CommitStore::read(name, place);
        if (!bytes) {
            if (Engine::Files::exists(path) || errno != ENOENT)
                moment.faults[name] = CommitStore::NOT_A_PLAIN_FILE;
            continue;
        }
        Table table = ProgressTable::parse(*bytes, ProgressTable::kindOf(name));
        if (!table.fault.empty())
            moment.faults[name] = table.fault;
        else if (std::ranges::none_of(table.ids, [&](auto& id) { return Installation::table(name).has(id); }))
            moment.faults[name] = "it holds none of the game's rows";
        moment.copies[name] = {std::move(table)};
    }
    const bool items = moment.copies.contains(FileName::ITEM),
               conditions = moment.copies.contains(FileName::CONDITION);
    if (items != conditions) // the game has always saved these two together
        moment.faults[items ? FileName::CONDITION : FileName::ITEM] = "it is missing beside the other table";
    return moment;
}

// --- States ---

Fact factOf(const std::string& table, const std::string& id, const std::string& key) {
    const int number = Brisel::Common::stoi(id);
    if (table == FileName::CONDITION)
        return {number, Fact::Kind::DONE};
    return {number, key == Keys::Item::IS_GET ? Fact::Kind::GOT : Fact::Kind::USED};
}

// Calls back with every flag of the progress tables, and the cell it is in.
template <class Visit>
void forEachFlag(Visit visit) {
    for (const char* name : {FileName::ITEM, FileName::CONDITION})
        for (const auto& id : Installation::table(name).ids)
            for (const auto& key : ProgressTable::kindOf(name).flags)
                visit(factOf(name, id, key), name, id, key);
}

State stateOf(const Tables& tables) {
    State state;
    forEachFlag(
        [&](const Fact& fact, const std::string& name, const std::string& id, const std::string& key) {
            if (tables.at(name)->getValue(id, key) == Flag::ON)
                state.insert(fact);
        });
    return state;
}

// Each table with the rows and columns of the copy in the newest moment that has one.
Tables buildAll(const std::vector<std::string>& names, const std::vector<const Moment*>& from) {
    Tables tables;
    for (const auto& name : names) {
        const Table* saved = nullptr;
        for (const Moment* moment : from)
            if (!saved && moment->copies.contains(name))
                saved = &moment->copies.at(name).table;
        tables[name] = ProgressTable::build(name, Installation::table(name), saved);
    }
    return tables;
}

std::optional<std::string> whyUnreachable(const Tables& tables) {
    return PuzzleChart::whyUnreachable(stateOf(tables));
}

// --- Salvage ---

// What the copies say of each flag, newest first. A copy is trusted when its bytes are known to be what was
// written, or when nothing better is left (a save without records).
struct Testimony {
    Salvage::Evidence evidence;
    std::map<std::string, std::map<std::string, bool>> hints;
};

Testimony testimonyOf(const std::vector<Moment>& moments, const std::vector<std::string>& names,
                      bool trustAll) {
    Testimony testimony;
    const auto weigh = [&](const std::string& name, const std::string& id, const std::string& key,
                           auto&& sound, auto&& proven, auto&& claimed) {
        std::vector<std::pair<const Copy*, size_t>> having;
        for (size_t at = 0; at < moments.size(); ++at)
            if (const auto copy = moments[at].copies.find(name);
                copy != moments[at].copies.end() && copy->second.table.has(id))
                having.emplace_back(&copy->second, at);
        if (having.empty())
            return;
        const auto [newest, at] = having.front();
        const bool isSet = newest->table.cell(id, key) == Flag::ON;
        const bool trusted = newest->isWhole || trustAll;
        if (trusted && at == 0)
            return sound(isSet);
        if (!isSet)
            return;
        const bool agreed = std::ranges::any_of(having.begin() + 1, having.end(), [&](const auto& other) {
            return other.first->table.cell(id, key) == Flag::ON;
        });
        trusted || agreed ? proven() : claimed();
    };
    auto& evidence = testimony.evidence;
    forEachFlag(
        [&](const Fact& fact, const std::string& name, const std::string& id, const std::string& key) {
            weigh(
                name, id, key, [&](bool isSet) { evidence.sound[fact] = isSet; },
                [&] { evidence.proven.insert(fact); }, [&] { evidence.claimed.insert(fact); });
        });
    for (const auto& name : names)
        if (!isProgress(name))
            for (const auto& id : Installation::table(name).ids) {
                auto& isOpen = testimony.hints[name][id];
                weigh(
                    name, id, Keys::Hint::IS_OPEN, [&](bool isSet) { isOpen = isSet; },
                    [&] { isOpen = true; }, [] {});
            }
    return testimony;
}

Tables salvage(const std::vector<std::string>& names, const std::vector<Moment>& moments, bool trustAll) {
    std::vector<const Moment*> from;
    for (const Moment& moment : moments)
        from.push_back(&moment);
    Tables tables = buildAll(names, from);
    const Testimony testimony = testimonyOf(moments, names, trustAll);
    const State state = Salvage::settle(testimony.evidence);
    forEachFlag(
        [&](const Fact& fact, const std::string& name, const std::string& id, const std::string& key) {
            tables.at(name)->setValue(id, key, state.contains(fact) ? Flag::ON : Flag::OFF);
        });
    for (const auto& [name, hints] : testimony.hints)
        for (const auto& [id, isOpen] : hints)
            tables.at(name)->setValue(id, Keys::Hint::IS_OPEN, isOpen ? Flag::ON : Flag::OFF);
    return tables;
}

// --- Telling ---

void logRead(const std::vector<std::string>& names, const Moment* from) {
    for (const auto& name : names)
        if (from && from->copies.contains(name))
            Engine::Log::info("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", name.c_str());
        else
            Engine::Log::info("%s:デフォルトデータ", name.c_str());
}

void reportDamage(const std::string& what, const Moment& moment, const std::string& outcome) {
    for (const auto& [name, fault] : moment.faults)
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
CommitStore::Record looseRecord(const Moment& moment, CommitStore::Place place) {
    CommitStore::Record record;
    for (const auto& [name, copy] : moment.copies)
        if (!moment.faults.contains(name))
            if (const auto bytes = CommitStore::read(name, place))
                record.entries.push_back({name, bytes->size(), Engine::checksum(*bytes)});
    return record;
}

std::string nameOf(size_t at) {
    return at == 0 ? "the last save" : "a save before it";
}

} // namespace

bool save(const std::map<std::string, std::string>& files) {
    if (store().commit(files, Installation::version()))
        return true;
    Engine::Log::error("Could not save the game in %s: %s", Engine::Files::writableDirectory().c_str(),
                       std::strerror(errno));
    return false;
}

Tables load(const std::vector<std::string>& names) {
    const auto commits = store().scan();
    for (const auto& record : store().damagedRecords())
        Engine::Log::error("The save's record %s is damaged, and is not read", record.c_str());

    // The newest commit that is whole and that play can have left.
    std::vector<Moment> moments;
    for (size_t at = 0; at < commits.size(); ++at)
        moments.push_back(momentOf(commits[at], names, at == 0, nameOf(at)));
    for (size_t at = 0; at < commits.size(); ++at) {
        Moment& moment = moments[at];
        if (!moment.isWhole())
            continue;
        Tables tables = buildAll(names, {&moment});
        if (const auto why = whyUnreachable(tables)) {
            moment.faults["the progress"] = "play cannot have left it so: " + *why;
            continue;
        }
        if (commits[at].record.version != Installation::version())
            Engine::Log::info("The save was made by another version of the game");
        logRead(names, &moment);
        for (size_t newer = 0; newer < at; ++newer)
            reportDamage(nameOf(newer), moments[newer],
                         at == 1 ? "The save before it is played on." : "An earlier save is played on.");
        // Once it is in its place, the progress is as the commit left it; otherwise it is saved anew, and
        // only then is anything set aside.
        if (!store().adopt(commits[at].record) || at > 0 || moment.isMended)
            save(bytesOf(tables));
        return tables;
    }

    // Without a record that checks out: the tables as they stand, read as they are unless play cannot have
    // left them so, and then those of the save before.
    const bool noRecord = commits.empty();
    if (noRecord) {
        for (const auto place : {CommitStore::Place::CURRENT, CommitStore::Place::PREVIOUS}) {
            Moment moment = looseMoment(names, place);
            if (moment.isEmpty())
                continue;
            if (moment.isWhole()) {
                Tables tables = buildAll(names, {&moment});
                const auto why = whyUnreachable(tables);
                if (!why) {
                    logRead(names, &moment);
                    if (!moments.empty())
                        reportDamage(nameOf(0), moments.front(), "The save before it is played on.");
                    store().adopt(looseRecord(moment, place));
                    if (!moments.empty() || !store().damagedRecords().empty())
                        save(bytesOf(tables));
                    return tables;
                }
                moment.faults["the progress"] = "play cannot have left it so: " + *why;
            }
            moments.push_back(std::move(moment));
        }
        if (moments.empty() && store().damagedRecords().empty()) {
            logRead(names, nullptr);
            return buildAll(names, {});
        }
    }

    // No whole save is left: what its copies prove.
    Tables tables = salvage(names, moments, noRecord);
    logRead(names, moments.empty() ? nullptr : &moments.front());
    for (size_t at = 0; at < moments.size(); ++at)
        reportDamage(nameOf(at), moments[at], "No whole save is left: what is sound of it is played on.");
    if (noRecord)
        store().adopt(moments.empty() ? CommitStore::Record{}
                                      : looseRecord(moments.front(), CommitStore::Place::CURRENT));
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
    writer().commit(files, Installation::version());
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
