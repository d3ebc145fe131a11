#include "Manager/Salvage.h"

#include "Engine/Core/Log.h"

#include <algorithm>

using PuzzleChart::Fact;
using PuzzleChart::State;

namespace Salvage {
namespace {

class Settling {
public:
    explicit Settling(const Evidence& evidence) : evidence(evidence) {
        for (const auto& [fact, isSet] : evidence.sound)
            if (isSet)
                set.insert(fact);
        set.insert(evidence.proven.begin(), evidence.proven.end());
    }

    State run() {
        while (proveWhatIsRestedOn() | keepDeedsWhole()) {
        }
        return set;
    }

private:
    bool isSet(const Fact& fact) const { return set.contains(fact); }
    // Whether it may not be set: it is sound and unset, or has been undone.
    bool isBarred(const Fact& fact) const {
        const auto sound = evidence.sound.find(fact);
        return undone.contains(fact) || (sound != evidence.sound.end() && !sound->second);
    }
    bool isSound(const Fact& fact) const { return evidence.sound.contains(fact); }

    void undo(const Fact& fact) {
        if (set.erase(fact) > 0)
            Engine::Log::info("The salvage undoes %s", fact.name().c_str());
        undone.insert(fact);
    }

    // A set flag proves what it rests on. One that rests on what may not be set is undone. Whether anything
    // changed.
    bool proveWhatIsRestedOn() {
        bool changed = false;
        for (bool again = true; again;) {
            again = false;
            for (const Fact fact : State(set)) {
                const auto* rule = PuzzleChart::ruleOf(fact);
                if (!rule) {
                    undo(fact);
                    again = changed = true;
                    continue;
                }
                for (const auto& group : rule->needs) {
                    if (std::ranges::any_of(group, [&](const Fact& need) { return isSet(need); }))
                        continue;
                    const auto choice = chosen(group);
                    if (!choice) {
                        undo(fact);
                        again = changed = true;
                        break;
                    }
                    set.insert(*choice);
                    again = changed = true;
                }
            }
        }
        return changed;
    }

    // Of a group of needs that none set meets, the one that a copy claims, else the first that may be set.
    std::optional<Fact> chosen(const std::vector<Fact>& group) const {
        std::optional<Fact> first;
        for (const Fact& need : group)
            if (!isBarred(need)) {
                if (evidence.claimed.contains(need))
                    return need;
                first = first.value_or(need);
            }
        return first;
    }

    // The flags of one deed are all set or none. Whether anything changed.
    bool keepDeedsWhole() {
        bool changed = false;
        for (const auto& deed : PuzzleChart::deeds()) {
            const bool all = std::ranges::all_of(deed.whenAll, [&](const Fact& fact) { return isSet(fact); });
            if (all && !isSet(deed.fact)) {
                changed = true;
                if (!isBarred(deed.fact)) {
                    set.insert(deed.fact);
                    continue;
                }
                // Not all of it was done: undo the part in most doubt.
                const auto doubted =
                    std::ranges::find_if(deed.whenAll, [&](auto& fact) { return !isSound(fact); });
                undo(doubted != deed.whenAll.end() ? *doubted : deed.whenAll.back());
            } else if (isSet(deed.fact) && !all) {
                changed = true;
                for (const Fact& fact : deed.whenAll)
                    if (!isSet(fact) && isBarred(fact)) {
                        undo(deed.fact);
                        break;
                    }
                if (isSet(deed.fact))
                    for (const Fact& fact : deed.whenAll)
                        set.insert(fact);
            }
        }
        return changed;
    }

    const Evidence& evidence;
    State set;
    State undone;
};

} // namespace

State settle(const Evidence& evidence) {
    State state = Settling(evidence).run();
    if (const auto why = PuzzleChart::whyUnreachable(state))
        Engine::Log::error("The salvage has left a state that play cannot reach: %s", why->c_str());
    return state;
}

} // namespace Salvage
