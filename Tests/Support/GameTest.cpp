/*
 * Turns a short statement of progress into the tables and the record of a save, writes them into
 * the test's directory and launches the game on them. The progress is first widened to what play
 * would have set along with it, and each row of the shipped tables then gets its flags from that
 * set. The starting calls build on each other: start() writes a save and resumes, and resume()
 * launches and enters the room. A save therefore has to be written before the launch. The rest
 * asks the running game which nodes are shown and which calls it made to the host.
 */
#include "Tests/Support/GameTest.h"

#include "Engine/Storage/CommitStore.h"

#include "Engine/Storage/Files.h"
#include "Manager/PuzzleChart.h"
#include "Tests/Support/Folders.h"

#include <algorithm>
#include <sstream>

namespace {

// The read-only table, with the flags of each row taken from flagsOf(id).
std::string table(const std::string& name, const std::function<std::string(int)>& flagsOf) {
    std::istringstream rows(Engine::Files::read(programFolder() + "../res/CsvData/" + name).value());
    std::string text, row;
    std::getline(rows, text);
    // Only the id of a shipped row is kept and its own flags are dropped: "12,0,0" with the flags
    // ",1,0" becomes "12,1,0". The header stays whole, and no newline follows the last row.
    while (std::getline(rows, row))
        text += "\n" + row.substr(0, row.find(',')) + flagsOf(std::stoi(row));
    return text;
}

template <class Id>
bool has(const std::vector<Id>& ids, int id) {
    return std::ranges::count(ids, static_cast<Id>(id)) > 0;
}

template <class Id>
void addRange(std::vector<Id>& ids, Id first, Id last) {
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id)
        ids.push_back(static_cast<Id>(id));
}

// The flags of the save, with all that they rest on and whatever their deeds set along with them, as play
// would have left them: a save that play cannot have left does not survive a load. Flags that play never sets
// are left out.
PuzzleChart::State reached(const Save& save) {
    using namespace PuzzleChart;
    State state{done(ConditionType::TUTORIAL_SHOWN)};
    for (const ConditionType condition : save.complete)
        state.insert(done(condition));
    for (const ItemType item : save.held)
        state.insert(got(item));
    // A used item must have been got first, so both facts go in.
    for (const ItemType item : save.used)
        state.insert({got(item), used(item)});
    // This comes before withDeeds(), which is thus given only facts that have a rule.
    std::erase_if(state, [](const Fact& fact) { return !ruleOf(fact); });
    return withDeeds(state);
}

} // namespace

std::map<std::string, std::string> GameTest::tablesOf(const Save& save) {
    using PuzzleChart::Fact;
    const PuzzleChart::State state = reached(save);
    const auto flag = [&](const Fact& fact) { return std::string(state.contains(fact) ? ",1" : ",0"); };
    return {{"Item.csv", table("Item.csv",
                               [&](int id) {
                                   // GOT comes before USED, in the order of the table's two flag
                                   // columns.
                                   return flag({id, Fact::Kind::GOT}) + flag({id, Fact::Kind::USED});
                               })},
            {"Condition.csv", table("Condition.csv", [&](int id) {
                 return flag({id, Fact::Kind::DONE});
             })}};
}

void GameTest::writeLegacySave(const Save& save) const {
    for (const auto& [name, bytes] : tablesOf(save))
        writeFile(name, bytes);
}

void GameTest::writeSave(const Save& save) const {
    const auto sums =
        Engine::Files::read(programFolder() + "../res/CsvData/" + Engine::CHECKSUMS_FILE).value();
    // The version is the checksum of the shipped checksums file itself, so it changes whenever
    // that file does.
    Engine::CommitStore::Record record{.number = 1, .version = Engine::hexOf(Engine::checksum(sums))};
    for (const auto& [name, bytes] : tablesOf(save)) {
        writeFile(name, bytes);
        // Size and checksum are those of the very bytes just written. A test that edits a table
        // after this leaves a record that no longer matches it.
        record.entries.push_back({name, bytes.size(), Engine::checksum(bytes)});
    }
    writeFile(std::string(Engine::CommitStore::RECORD), record.text());
}

void GameTest::writeHuntSave(Save save) const {
    addRange(save.complete, ConditionType::TUTORIAL_SHOWN, ConditionType::FIRE_EXTINGUISHED);
    addRange(save.used, ItemType::EXTINGUISHER, ItemType::DRUG);
    // An item that the caller lists as held must not count as used too. This runs before the
    // hunt's own four are added, so it looks at the caller's items alone.
    std::erase_if(save.used, [&](ItemType item) { return has(save.held, static_cast<int>(item)); });
    save.held.insert(save.held.end(),
                     {ItemType::KNIFE_2, ItemType::KEY_DOOR_2, ItemType::BAT, ItemType::MAGNET_2});
    writeSave(save);
}

void GameTest::launch(const std::string& language, uint32_t seed) {
    Playtest::launch({.dataDir = dataDir(), .language = language, .seed = seed});
}

void GameTest::resume(const std::string& language, uint32_t seed) {
    launch(language, seed);
    enterRoom();
}

void GameTest::start(const Save& save, const std::string& language, uint32_t seed) {
    writeSave(save);
    resume(language, seed);
}

void GameTest::startHunt(const Save& save, const std::string& language) {
    writeHuntSave(save);
    resume(language);
}

bool GameTest::isShown(std::string_view path) const {
    const Engine::Node* at = &node(path);
    // Climbs only as long as the parent passes its opacity on. A transparent ancestor above a
    // parent that does not cascade leaves the node shown. Visibility is asked of the node itself,
    // not of where the climb ended.
    while (at->getOpacity() > 0 && at->getParent() && at->getParent()->cascadesOpacity())
        at = at->getParent();
    return at->getOpacity() > 0 && node(path).isVisibleInTree();
}

std::string GameTest::shownNumbers(const std::string& prefix, int count) const {
    std::string shown;
    // The numbers are joined without a separator, so they can be told apart only up to 9: 1 and 12
    // would read "112".
    for (int number = 1; number <= count; ++number)
        if (isShown(prefix + std::to_string(number)))
            shown += std::to_string(number);
    return shown;
}

void GameTest::pressKeys(std::string_view keys) {
    for (const char key : keys)
        press(topView() + "/front/" + key);
}

std::vector<std::string> GameTest::takeHostMethods() {
    std::vector<std::string> methods;
    for (const auto& call : takeCalls().host)
        methods.push_back(call.method);
    return methods;
}

std::vector<int> GameTest::takeAdvertPanels() {
    std::vector<int> panels;
    // Calls of other methods are dropped here as well, since takeCalls() hands over everything at
    // once. A takeHostMethods() afterwards sees only what came later.
    for (const auto& call : takeCalls().host)
        if (call.method == "showPanelView")
            panels.push_back(std::get<int>(call.arguments.at(0)));
    return panels;
}
