/*
 * Picks hints at random and has the walkthrough carry them out. The game's progress and the hints'
 * conditions are both turned into facts, so that the puzzle chart can tell which steps are open. A
 * step first returns to the hub, then reads the progress, chooses, and follows the hint until one
 * of its facts is set.
 */
#include "Tools/Playtest/RandomOrder.h"

#include "Layer/ItemListLayer.h"
#include "Manager/ItemManager.h"
#include "Manager/Records.h"

#include <algorithm>

using PuzzleChart::Fact;

namespace {

bool anyHolds(const std::vector<Fact>& facts, const PuzzleChart::State& state) {
    return std::ranges::any_of(facts, [&](const Fact& fact) { return state.contains(fact); });
}

// Whatever it rests on is set, or is set on the way by the moves that set it: a door that opens, a reveal
// that plays. Those are the flags that no hint names.
bool isOpen(const Fact& fact, const PuzzleChart::State& state, const PuzzleChart::State& hinted) {
    // A fact without a rule in the chart is never open.
    return PuzzleChart::ruleOf(fact) &&
           std::ranges::none_of(PuzzleChart::restsOn(fact, state), [&](const Fact& need) {
               return hinted.contains(need) && !state.contains(need);
           });
}

// A step that picks an item up, rather than getting it for another, is refused while the bar is full.
bool hasRoomFor(const std::vector<Fact>& facts) {
    const auto* bar = ItemManager::getInstance().getItemListLayer();
    const bool exchanges = std::ranges::any_of(
        facts, [](const Fact& fact) { return fact.kind == Fact::Kind::USED && !IdRange::isAnimal(fact.id); });
    // Without an item bar nothing is held back. Animals count neither as an exchange nor as
    // something that needs a slot.
    return exchanges || !bar || std::ranges::all_of(facts, [&](const Fact& fact) {
               return fact.kind != Fact::Kind::GOT || IdRange::isAnimal(fact.id) ||
                      bar->hasRoomFor(static_cast<ItemType>(fact.id));
           });
}

} // namespace

std::vector<Fact> RandomOrder::factsOf(int hint) {
    const Hint row = Hint::createWithId(std::to_string(hint));
    const auto ids = row.getConditionIds();
    const auto keys = row.getConditionKeys();
    std::vector<Fact> facts;
    // Ids and keys belong together by position, so the shorter list sets the end. An id that is
    // neither a condition nor an item gives no fact.
    for (size_t index = 0; index < std::min(ids.size(), keys.size()); ++index) {
        const int id = std::stoi(ids[index]);
        const std::string& key = keys[index];
        if (IdRange::isCondition(id))
            facts.push_back({id, Fact::Kind::DONE});
        else if (IdRange::isItem(id))
            facts.push_back(
                {id, key == CsvConstants::Keys::Item::IS_USE ? Fact::Kind::USED : Fact::Kind::GOT});
    }
    return facts;
}

PuzzleChart::State RandomOrder::progress() {
    PuzzleChart::State state;
    for (const Item& item : Item::all()) {
        if (item.isGet())
            state.insert({item.getItemId(), Fact::Kind::GOT});
        if (item.isUse())
            state.insert({item.getItemId(), Fact::Kind::USED});
    }
    for (const Condition& condition : Condition::all())
        if (condition.isComplate())
            state.insert({condition.getConditionId(), Fact::Kind::DONE});
    return state;
}

std::vector<int> RandomOrder::choices() const {
    const PuzzleChart::State state = progress();
    // Gathered from all the hints before any is judged, since isOpen must know whether some other
    // hint sets a missing need.
    PuzzleChart::State hinted;
    for (const Hint& hint : Hint::all())
        for (const Fact& fact : factsOf(hint.getHintId()))
            hinted.insert(fact);
    std::vector<int> open;
    for (const Hint& hint : Hint::all()) {
        const auto facts = factsOf(hint.getHintId());
        // A hint without facts could never be seen to retire, so it is not offered. One set fact
        // is enough to count a hint as done, the same test that step waits for.
        if (facts.empty() || anyHolds(facts, state) || !hasRoomFor(facts))
            continue;
        if (std::ranges::any_of(facts, [&](const Fact& fact) { return isOpen(fact, state, hinted); }))
            open.push_back(hint.getHintId());
    }
    return open;
}

bool RandomOrder::step() {
    // Comes before the choice, so that what the last step set going has had time to reach the
    // progress.
    walkthrough_.returnToHub();
    if (walkthrough_.sawTheEnd())
        return false;
    const auto open = choices();
    if (open.empty())
        throw Playtest::Error("after hint " + std::to_string(last_) + " the chart allows no step");
    // The upper bound is inclusive, hence the - 1, which an empty list would wrap round; the throw
    // above rules that out. The hint is stored before it is followed, so last() names it even if
    // following it throws.
    last_ = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(random_)];
    const auto facts = factsOf(last_);
    walkthrough_.follow(last_, [&] { return anyHolds(facts, progress()); });
    return true;
}

void RandomOrder::playToTheEnd() {
    while (step()) {
    }
}
