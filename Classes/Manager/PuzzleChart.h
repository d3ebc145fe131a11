#pragma once

#include "Constants/Ids.h"

#include <compare>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What play can reach. For every flag of Item.csv and Condition.csv that play can set, the flags that must
// already be set before it can be, and which flags one deed sets together in one save. The hints are one
// walkthrough; this is every order that the puzzles allow, and the game's only model of it: whatever judges a
// save asks it, never the hints' order.
namespace PuzzleChart {

// One flag of the progress: an item got or used, or a condition complete.
struct Fact {
    enum class Kind { GOT, USED, DONE };
    int id = 0;
    Kind kind = Kind::DONE;

    auto operator<=>(const Fact&) const = default;
    // As a person reads it: "1002 used", "2040 done".
    std::string name() const;
};

constexpr Fact got(ItemType item) {
    return {static_cast<int>(item), Fact::Kind::GOT};
}
constexpr Fact used(ItemType item) {
    return {static_cast<int>(item), Fact::Kind::USED};
}
constexpr Fact done(ConditionType condition) {
    return {static_cast<int>(condition), Fact::Kind::DONE};
}

// A flag that play can set, and what it rests on: each group of `needs` must have one of its facts set
// before this one can be (most groups hold one fact; a group of several is a choice, such as the bear fed
// with bread or with toast).
struct Rule {
    Fact fact;
    std::vector<std::vector<Fact>> needs;
};

// Flags that one deed sets in one save: `fact` is set exactly when every one of `whenAll` is. A deed that
// sets two flags has one for each way round; an item that is used up at the second of its two uses has one
// over both uses, whichever comes first.
struct Together {
    Fact fact;
    std::vector<Fact> whenAll;
};

// Every flag that play can set, each once. A flag that is not here is never set by play.
const std::vector<Rule>& rules();
const std::vector<Together>& deeds();
// The rule of a flag; null for one that play never sets.
const Rule* ruleOf(const Fact& fact);

using Holds = std::function<bool(const Fact&)>;
using State = std::set<Fact>;

// Why play could not have left the progress so, in a line that names the flags; nothing if it could. A state
// is one that play reaches when every set flag is one that play sets, each of its groups of needs has a set
// flag, and every deed's flags agree.
std::optional<std::string> whyUnreachable(const State& state);

// What a set flag rests on, near and far: every flag that must have been set before it, choosing in a group
// of several the ones that are set in `state`, or else the first.
State restsOn(const Fact& fact, const State& state = {});

// The state with whatever the deeds of its flags set along with them, and what that rests on in turn: a state
// that play reaches, if every flag of `state` is one that play sets.
State withDeeds(State state);

} // namespace PuzzleChart
