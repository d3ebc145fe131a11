#include "Manager/PuzzleChart.h"

#include <algorithm>
#include <map>

namespace PuzzleChart {

namespace {

using enum ItemType;
using enum ConditionType;

// Each flag with the flags that the room checks before it lets the deed happen: the item that must be
// selected (so got), the lock that arms it, the door or view that must be open. Read top to bottom, it is
// one way through; the needs allow every other.
const std::vector<Rule> ESCAPE{
    {done(TUTORIAL_SHOWN), {}},

    // The red chest's upper drawer, the suitcase and the sink.
    {done(RED_DRAWER_TOP_SOLVED), {}},
    {done(RED_DRAWER_TOP_OPEN), {{done(RED_DRAWER_TOP_SOLVED)}}},
    {got(KEY_SUITCASE), {{done(RED_DRAWER_TOP_OPEN)}}},
    {used(KEY_SUITCASE), {{got(KEY_SUITCASE)}}},
    {done(SUITCASE_OPEN), {{used(KEY_SUITCASE)}}},
    {got(SPANNER), {{done(SUITCASE_OPEN)}}},
    {used(SPANNER), {{got(SPANNER)}}},
    {done(FAUCET_SOLVED), {{used(SPANNER)}}},
    {done(FAUCET_WATER_ON), {{done(FAUCET_SOLVED)}}},

    // The freezer, the ice mould and its spring.
    {done(REFRIGERATOR_TOP_SOLVED), {}},
    {done(REFRIGERATOR_TOP_OPEN), {{done(REFRIGERATOR_TOP_SOLVED)}}},
    {got(ICE_DISH), {{done(REFRIGERATOR_TOP_OPEN)}}},
    {got(BANANA), {{done(REFRIGERATOR_TOP_OPEN)}}},
    {done(ICE_DISH_FILLED), {{got(ICE_DISH)}, {done(FAUCET_WATER_ON)}}},
    {done(ICE_DISH_FROZEN), {{done(ICE_DISH_FILLED)}, {done(REFRIGERATOR_TOP_OPEN)}}},
    {used(ICE_DISH), {{done(ICE_DISH_FROZEN)}}},
    {got(SPRING), {{done(ICE_DISH_FROZEN)}}},
    {used(SPRING), {{got(SPRING)}}},

    // The lower door of the refrigerator, the egg door and the phone.
    {done(REFRIGERATOR_BOTTOM_SOLVED), {{used(SPRING)}}},
    {done(REFRIGERATOR_BOTTOM_OPEN), {{done(REFRIGERATOR_BOTTOM_SOLVED)}}},
    {done(TV_LEFT_TOP_SOLVED), {{done(REFRIGERATOR_BOTTOM_OPEN)}}},
    {done(TV_LEFT_TOP_OPEN), {{done(TV_LEFT_TOP_SOLVED)}}},
    {got(PHONE), {{done(TV_LEFT_TOP_OPEN)}}},
    {used(PHONE), {{got(PHONE)}}},
    {done(PHONE_UNLOCKED), {{used(PHONE)}}},
    {done(MINI_GAME_1_CLEARED), {{done(PHONE_UNLOCKED)}}},
    {done(MINI_GAME_1_REWARD_SHOWN), {{done(PHONE_UNLOCKED)}}},

    // The bait, the fish and the lever.
    {got(BOND), {{done(MINI_GAME_1_CLEARED)}}},
    {used(BOND), {{got(BOND)}}},
    {done(FISH_CAUGHT), {{used(BOND)}}},
    {got(MAGNET), {{done(FISH_CAUGHT)}}},
    {used(MAGNET), {{got(MAGNET)}}},
    {got(LEVER), {{got(MAGNET)}}},
    {used(LEVER), {{got(LEVER)}}},
    {done(WINDOW_SOLVED), {{used(LEVER)}}},
    {done(WINDOW_OPEN), {{done(WINDOW_SOLVED)}}},

    // The balloon door, the sweater door, the binoculars and the blue box.
    {done(TV_LEFT_BOTTOM_SOLVED), {}},
    {done(TV_LEFT_BOTTOM_OPEN), {{done(TV_LEFT_BOTTOM_SOLVED)}}},
    {got(KEY_DOOR), {{done(TV_LEFT_BOTTOM_OPEN)}}},
    {used(KEY_DOOR), {{got(KEY_DOOR)}, {used(SPRING)}}}, // the sweater hides the keyhole until the boat sails
    {done(SWEATER_DOOR_UNLOCKED), {{used(KEY_DOOR)}}},
    {done(BINOCULARS_SOLVED), {{used(KEY_DOOR)}}},
    // The dials offer the answer's H only once its clue can be seen.
    {done(BLUE_BOX_SOLVED), {{done(BINOCULARS_SOLVED)}, {done(WINDOW_SOLVED)}}},
    {done(BLUE_BOX_OPEN), {{done(BLUE_BOX_SOLVED)}}},
    {got(MATCH), {{done(BLUE_BOX_OPEN)}}},

    // The banana, the store and the second game.
    {used(BANANA), {{got(BANANA)}, {done(SWEATER_DOOR_UNLOCKED)}}}, // the bulldozer is in the mammoth's cave
    {done(STORE_PASSWORD_ACCEPTED), {{used(BANANA)}, {done(PHONE_UNLOCKED)}}},
    {done(MINI_GAME_2_INSTALLED), {{done(STORE_PASSWORD_ACCEPTED)}}},
    {done(MINI_GAME_2_CLEARED), {{done(MINI_GAME_2_INSTALLED)}}},
    {done(MINI_GAME_2_REWARD_SHOWN), {{done(MINI_GAME_2_INSTALLED)}}},
    {got(GOGGLES), {{done(MINI_GAME_2_CLEARED)}}},

    // The dolphin door, the tuna, the locker and the golf club.
    {done(TV_BOTTOM_SOLVED), {{got(GOGGLES)}}},
    {used(GOGGLES), {{got(GOGGLES)}}},
    {done(TV_BOTTOM_OPEN), {{done(TV_BOTTOM_SOLVED)}}},
    {got(FISHING_ROD), {{done(TV_BOTTOM_OPEN)}}},
    {used(FISHING_ROD), {{got(FISHING_ROD)}}},
    {got(MAGURO), {{got(FISHING_ROD)}}},
    {used(MAGURO), {{got(MAGURO)}}},
    {done(MAGURO_SERVED), {{used(MAGURO)}}},
    {done(BLACK_SOLVED), {{done(MAGURO_SERVED)}}},
    {done(BLACK_OPEN), {{done(BLACK_SOLVED)}}},
    {got(GOLF_CLUB), {{done(BLACK_OPEN)}}},
    {used(GOLF_CLUB), {{got(GOLF_CLUB)}}},

    // The extinguisher, the fireplace and the knife.
    {done(CABINET_CODE_SOLVED), {{used(GOLF_CLUB)}}},
    {done(CABINET_OPEN_SHOWN), {{done(CABINET_CODE_SOLVED)}}},
    {got(EXTINGUISHER), {{done(CABINET_OPEN_SHOWN)}}},
    {done(FIREPLACE_SOLVED), {}},
    {done(FIREPLACE_OPEN), {{done(FIREPLACE_SOLVED)}}},
    {used(EXTINGUISHER), {{got(EXTINGUISHER)}, {done(FIREPLACE_OPEN)}}},
    {done(FIRE_EXTINGUISHED), {{got(EXTINGUISHER)}, {done(FIREPLACE_OPEN)}}},
    {got(KNIFE), {{used(EXTINGUISHER)}}},

    // The bread, the toast and the kettle.
    {done(BREAD_CUT), {{got(KNIFE)}}},
    {used(KNIFE), {{done(BREAD_CUT)}}},
    {got(BREAD), {{done(BREAD_CUT)}}},
    {used(BREAD), {{got(BREAD)}}},
    {done(BREAD_TOASTED), {{used(BREAD)}}},
    {done(RED_DRAWER_BOTTOM_SOLVED), {{done(BREAD_TOASTED)}}},
    {done(RED_DRAWER_BOTTOM_OPEN), {{done(RED_DRAWER_BOTTOM_SOLVED)}}},
    {got(KETTLE), {{done(RED_DRAWER_BOTTOM_OPEN)}}},
    {done(KETTLE_FILLED), {{got(KETTLE)}, {done(FAUCET_WATER_ON)}}},
    {used(MATCH), {{got(MATCH)}, {got(KNIFE)}}},                   // not while the knife lies in the fire
    {done(KETTLE_BOILED), {{used(MATCH)}, {done(KETTLE_FILLED)}}}, // the kettle set down or the fire lit last

    // The clock, the whale, the ice pick and the medicine.
    {used(KETTLE), {{done(KETTLE_BOILED)}}},
    {done(CLOCK_SOLVED), {{used(KETTLE)}}},
    {done(WHALE_AWAKE), {{done(CLOCK_SOLVED)}}},
    {done(REFRIGERATOR_MINI_SOLVED), {{done(WHALE_AWAKE)}, {done(REFRIGERATOR_BOTTOM_OPEN)}}},
    {done(REFRIGERATOR_MINI_OPEN), {{done(REFRIGERATOR_MINI_SOLVED)}}},
    {got(PICKEL), {{done(REFRIGERATOR_MINI_OPEN)}}},
    {done(MAMMOTH_ICE_BROKEN), {{got(PICKEL)}, {done(SWEATER_DOOR_UNLOCKED)}}},
    {done(DOOR_ICE_BROKEN), {{got(PICKEL)}, {done(WHALE_AWAKE)}}}, // the whale lies before the door
    {used(PICKEL), {{done(MAMMOTH_ICE_BROKEN)}, {done(DOOR_ICE_BROKEN)}}},
    {got(DRUG), {{done(MAMMOTH_ICE_BROKEN)}}},
    {done(DRUG_OPENED), {{got(DRUG)}}},
    {done(BED_MEDICINE_GIVEN), {{done(DRUG_OPENED)}}},

    // The exit.
    {done(DOOR_CODE_SOLVED), {{done(BED_MEDICINE_GIVEN)}, {done(DOOR_ICE_BROKEN)}}},
    {used(DRUG), {{done(BED_MEDICINE_GIVEN)}, {done(DOOR_ICE_BROKEN)}}},
    {done(DOOR_UNLOCK_SHOWN), {{done(DOOR_CODE_SOLVED)}}},
    {done(GAME_CLEARED), {{done(DOOR_UNLOCK_SHOWN)}}},
};

// The hunt. The clear hands out its first items, so everything here rests on it.
const std::vector<Rule> HUNT{
    {got(KNIFE_2), {{done(GAME_CLEARED)}}},
    {got(KEY_DOOR_2), {{done(GAME_CLEARED)}}},
    {got(BAT), {{done(GAME_CLEARED)}}},
    {got(MAGNET_2), {{done(GAME_CLEARED)}}},

    // The dolphin and the loaf share the knife, which goes with the second of them.
    {done(DOLPHIN_KNIFE_USED), {{got(KNIFE_2)}}},
    {got(BONUS_DOLPHIN), {{got(KNIFE_2)}}},
    {done(BONUS_BREAD_CUT), {{got(KNIFE_2)}, {done(BREAD_CUT)}}},
    {got(BREAD_2), {{got(KNIFE_2)}, {done(BREAD_CUT)}}},
    {used(KNIFE_2), {{done(DOLPHIN_KNIFE_USED)}, {done(BONUS_BREAD_CUT)}}},

    // The bear takes the bread as it is or toasted.
    {used(BREAD_2), {{got(BREAD_2)}}},
    {done(BONUS_BREAD_TOASTED), {{used(BREAD_2)}}},
    {got(BREAD_3), {{done(BONUS_BREAD_TOASTED)}}},
    {used(BREAD_3), {{got(BREAD_3)}}},
    // It eats what it is fed, in the touch that finds it.
    {got(BONUS_BEER_FISHING), {{used(BREAD_2), used(BREAD_3)}}},

    // The rod, the tuna and the penguin.
    {got(FISHING_ROD_2), {{got(BONUS_BEER_FISHING)}}},
    {used(FISHING_ROD_2), {{got(FISHING_ROD_2)}}},
    {got(MAGURO_2), {{got(FISHING_ROD_2)}}},
    {got(BONUS_MAGURO), {{got(FISHING_ROD_2)}}},
    {used(MAGURO_2), {{got(MAGURO_2)}}},
    {done(BONUS_MAGURO_SERVED), {{used(MAGURO_2)}}},
    {got(BONUS_PENGUIN), {{done(BONUS_MAGURO_SERVED)}}},

    // The snow hut, the gull and the music box.
    {used(KEY_DOOR_2), {{got(KEY_DOOR_2)}}},
    {got(BONUS_GULL), {{used(KEY_DOOR_2)}}},
    {used(MAGNET_2), {{got(MAGNET_2)}, {got(BONUS_GULL)}}},
    {got(LEVER_2), {{got(MAGNET_2)}, {got(BONUS_GULL)}}},
    {used(LEVER_2), {{got(LEVER_2)}}},
    {done(RECORDER_PLAYED), {{used(LEVER_2)}}},
    {got(BONUS_MAMMOTH), {{done(RECORDER_PLAYED)}}},
    {got(BONUS_WHALE), {{done(RECORDER_PLAYED)}}},

    // The bat startles the bear on the green, and goes once it is caught.
    {got(BONUS_BEER_STAND), {{got(BAT)}}},
    {used(BAT), {{got(BAT)}}},
};

constexpr ItemType ANIMALS[]{BONUS_DOLPHIN, BONUS_PENGUIN, BONUS_BEER_FISHING, BONUS_BEER_STAND,
                             BONUS_GULL,    BONUS_MAMMOTH, BONUS_WHALE,        BONUS_MAGURO};

// Flags that one deed sets at once: each is set exactly when the others are.
const std::vector<std::vector<Fact>> AT_ONCE{
    {used(ICE_DISH), got(SPRING)},
    // The phone or the store shows a game's reward as the game closes.
    {done(MINI_GAME_1_CLEARED), done(MINI_GAME_1_REWARD_SHOWN)},
    {used(MAGNET), got(LEVER)},
    {done(MINI_GAME_2_CLEARED), done(MINI_GAME_2_REWARD_SHOWN)},
    {done(TV_BOTTOM_SOLVED), used(GOGGLES)},
    {used(FISHING_ROD), got(MAGURO)},
    // Stepping back from the fire finds it out.
    {used(EXTINGUISHER), done(FIRE_EXTINGUISHED)},
    {used(KNIFE), got(BREAD)},
    {done(DOOR_CODE_SOLVED), used(DRUG)},
    {done(GAME_CLEARED), got(KNIFE_2), got(KEY_DOOR_2), got(BAT), got(MAGNET_2)},
    {done(DOLPHIN_KNIFE_USED), got(BONUS_DOLPHIN)},
    {done(BONUS_BREAD_CUT), got(BREAD_2)},
    {used(FISHING_ROD_2), got(MAGURO_2), got(BONUS_MAGURO)},
    {used(MAGNET_2), got(LEVER_2)},
    {got(BONUS_BEER_STAND), used(BAT)},
};

// Items that go at the second of their two uses, whichever comes first.
const std::vector<Together> SECOND_USE{
    {used(PICKEL), {done(DOOR_ICE_BROKEN), done(MAMMOTH_ICE_BROKEN)}},
    {used(KNIFE_2), {done(DOLPHIN_KNIFE_USED), done(BONUS_BREAD_CUT)}},
};

bool holds(const State& state, const Fact& fact) {
    return state.contains(fact);
}

// "a", "a or b", "a, b or c".
std::string joined(const std::vector<Fact>& facts, const char* last) {
    std::string names;
    for (size_t index = 0; index < facts.size(); ++index)
        names += (index == 0                  ? ""
                  : index + 1 == facts.size() ? std::string(" ") + last + " "
                                              : ", ") +
                 facts[index].name();
    return names;
}

} // namespace

std::string Fact::name() const {
    constexpr const char* KINDS[]{"got", "used", "done"};
    return std::to_string(id) + " " + KINDS[static_cast<int>(kind)];
}

const std::vector<Rule>& rules() {
    static const std::vector<Rule> all = [] {
        std::vector<Rule> chart = ESCAPE;
        chart.insert(chart.end(), HUNT.begin(), HUNT.end());
        // A hidden animal is counted found and used at one touch.
        for (const ItemType animal : ANIMALS) {
            const auto found = std::ranges::find(chart, got(animal), &Rule::fact);
            chart.push_back({used(animal), found->needs});
        }
        return chart;
    }();
    return all;
}

const std::vector<Together>& deeds() {
    static const std::vector<Together> all = [] {
        std::vector<Together> deeds;
        for (const auto& facts : AT_ONCE)
            for (const Fact& fact : facts)
                for (const Fact& other : facts)
                    if (other != fact)
                        deeds.push_back({fact, {other}});
        for (const ItemType animal : ANIMALS)
            for (const auto& [fact, other] :
                 {std::pair{got(animal), used(animal)}, {used(animal), got(animal)}})
                deeds.push_back({fact, {other}});
        deeds.insert(deeds.end(), SECOND_USE.begin(), SECOND_USE.end());
        return deeds;
    }();
    return all;
}

const Rule* ruleOf(const Fact& fact) {
    static const std::map<Fact, const Rule*> byFact = [] {
        std::map<Fact, const Rule*> index;
        for (const Rule& rule : rules())
            index.emplace(rule.fact, &rule);
        return index;
    }();
    const auto found = byFact.find(fact);
    return found == byFact.end() ? nullptr : found->second;
}

std::optional<std::string> whyUnreachable(const State& state) {
    for (const Fact& fact : state)
        if (!ruleOf(fact))
            return fact.name() + " is set, but play never sets it";
    for (const Rule& rule : rules()) {
        if (!holds(state, rule.fact))
            continue;
        for (const auto& group : rule.needs)
            if (std::ranges::none_of(group, [&](const Fact& need) { return holds(state, need); }))
                return rule.fact.name() + " is set but " + joined(group, "or") +
                       ", which it rests on, is not";
    }
    for (const auto& [fact, whenAll] : deeds()) {
        const bool all = std::ranges::all_of(whenAll, [&](const Fact& other) { return holds(state, other); });
        if (holds(state, fact) && !all)
            return fact.name() + " is set but not " + joined(whenAll, "and") + ", which the same deed sets";
        if (all && !holds(state, fact))
            return joined(whenAll, "and") + (whenAll.size() > 1 ? " are" : " is") + " set but " +
                   fact.name() + ", which the same deed sets, is not";
    }
    return std::nullopt;
}

State restsOn(const Fact& fact, const State& state) {
    State below;
    std::vector<Fact> toVisit{fact};
    while (!toVisit.empty()) {
        const Rule* rule = ruleOf(toVisit.back());
        toVisit.pop_back();
        if (!rule)
            continue;
        for (const auto& group : rule->needs) {
            const auto chosen =
                std::ranges::find_if(group, [&](const Fact& need) { return holds(state, need); });
            const Fact& need = chosen == group.end() ? group.front() : *chosen;
            if (below.insert(need).second)
                toVisit.push_back(need);
        }
    }
    return below;
}

State withDeeds(State state) {
    for (bool grew = true; grew;) {
        const size_t before = state.size();
        for (const Fact& fact : State(state))
            state.merge(restsOn(fact, state));
        for (const auto& [fact, whenAll] : deeds()) {
            if (std::ranges::all_of(whenAll, [&](const Fact& other) { return holds(state, other); }))
                state.insert(fact);
            else if (holds(state, fact))
                state.insert(whenAll.begin(), whenAll.end());
        }
        grew = state.size() > before;
    }
    return state;
}

} // namespace PuzzleChart
