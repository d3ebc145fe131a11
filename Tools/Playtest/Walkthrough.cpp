/*
 * Carries out the game's hints by touch. Clearing the screen comes first: pop-ups, other scenes
 * and open views are left one by one until the hub has stayed free for a while. Moves then turns
 * the hint's number into a route from the hub and the touches at its end, and the walkthrough
 * waits until the hint is done or the game has left its main scene. Errors met on the way are
 * passed on with the hint's number, except in followOutOfTurn.
 */
#include "Tools/Playtest/Walkthrough.h"

#include "Engine/UI/EditBox.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "ObjectLayers/Back/BinocularsInput.h"
#include "ObjectLayers/Back/BlackInput.h"
#include "ObjectLayers/Back/FireplaceInput.h"
#include "ObjectLayers/Back/RefrigeratorBottomInput.h"
#include "ObjectLayers/Back/RefrigeratorTopInput.h"
#include "ObjectLayers/Front/DoorInput.h"
#include "ObjectLayers/Front/ExtinguisherInput.h"
#include "ObjectLayers/Left/RedDrawerBottomInput.h"
#include "ObjectLayers/Left/RedDrawerTopInput.h"
#include "ObjectLayers/Right/BlueBoxInput.h"
#include "ObjectLayers/Right/TvBottomInput.h"
#include "ObjectLayers/Right/TvLeftBottomInput.h"
#include "ObjectLayers/Right/TvLeftTopInput.h"
#include "Tools/Playtest/MiniGamePlayers.h"

namespace {

using enum ItemType;
using enum Player::Wall;
using Hotspots = std::initializer_list<std::string_view>;

constexpr Vec2 MIDDLE{320, 560};
// A cell that has not reached its answer by then is left as it is, without an error; the wait in
// Walkthrough::follow would then run out.
constexpr int MOST_PRESSES = 10; // round any dial

// The touches that carry out each hint. A name is that of a child of the top view.
class Moves {
public:
    // The detour is held by reference, so an object must not outlive the function given to it.
    // Walkthrough makes a new one for each hint.
    Moves(Player& player, const std::function<bool()>& detour) : p(player), detour(detour) {}

    // Only sends the touches, and leaves it to the caller to see whether they had their effect.
    // Hints that share a case are met by the same touches, and most routes start with go, which
    // returns to the hub by itself.
    void follow(int hint) {
        // clang-format off
        switch (hint) {
        case 3001: case 3002: return colourFlags();
        case 3003: go(LEFT, {"obj", "black"}); return takeBehind("open", "item");
        case 3004: go(BACK, {"left", "box", "obj"}); return use(KEY_SUITCASE);
        case 3005: go(BACK, {"left", "box"}); return takeBehind("open", "item");
        case 3006: go(LEFT, {"left"}); return unscrew();
        case 3007: case 3008: go(LEFT, {"left", "input"}); return keys("1221222");
        case 3009: case 3010: go(BACK, {"center", "obj", "top", "input"}); return dial(RefrigeratorTopInput::currentSize, RefrigeratorTopInput::CORRECT_SIZE);
        case 3011: go(BACK, {"center", "obj", "top"}); return takeBehind("open", "item");
        case 3012: go(BACK, {"center", "obj", "top"}); return takeBehind("open", "obj");
        case 3013: go(LEFT, {"left", "obj"}); return use(ICE_DISH);
        case 3014: go(BACK, {"center", "obj", "top"}); swingOpen("open"); return use(ICE_DISH, "open");
        case 3015: return work(ICE_DISH);
        case 3016: go(LEFT, {"right", "water", "boat"}); return use(SPRING);
        case 3017: case 3018: go(BACK, {"center", "obj", "bottom", "input"}); return dial(RefrigeratorBottomInput::currentSize, RefrigeratorBottomInput::CORRECT_SIZE);
        case 3019: case 3020:
            go(BACK, {"center", "obj", "bottom"}); reach("open/obj", "open");
            go(RIGHT, {"left", "#1"}); return dial(TvLeftTopInput::currentColors, TvLeftTopInput::CORRECT_COLORS);
        case 3021: go(RIGHT, {"left"}); return takeBehind("#1", "phone");
        case 3022: go(RIGHT, {"center", "bed", "phone"}); return use(PHONE, "phone");
        case 3023: case 3024: openPhone(); return Phone::unlock(p);
        case 3025: openPhone(); tap("icon2"); return Phone::clearGame(p);
        case 3026: go(RIGHT, {"left", "black"}); return takeBehind("#1", "item1");
        case 3027: go(BACK, {"right", "beer"}); return use(BOND);
        // One turn of the hub is the whole move. No go comes first, so it relies on the caller
        // having returned to the hub.
        case 3028: case 3053: case 3094: return p.tap("GameScene/footer/right");
        case 3029: go(BACK, {"right", "fish"}); return take("item");
        case 3030: go(RIGHT, {"right", "open"}); return use(MAGNET);
        case 3031: go(LEFT, {"obj", "obj", "lever1"}); return use(LEVER);
        case 3032: case 3033: go(BACK, {"left", "obj"}); return keys("3124");
        case 3034: case 3035: go(RIGHT, {"left", "#2"}); return dial(TvLeftBottomInput::currentPasswords, TvLeftBottomInput::CORRECT_PASSWORDS);
        case 3036: go(RIGHT, {"left"}); return takeBehind("#2", "key");
        case 3037: go(LEFT, {"door", "open"}); return use(KEY_DOOR);
        case 3039: case 3040: go(BACK, {"left", "binoculars"}); return dial(BinocularsInput::currentPasswords, BinocularsInput::CORRECT_PASSWORDS);
        case 3038: case 3041: go(RIGHT, {"left", "open", "input"}); return dial(BlueBoxInput::currentPassword, BlueBoxInput::CORRECT_PASSWORDS);
        case 3042: go(RIGHT, {"left", "open"}); return takeBehind("open", "item");
        case 3043: enterCave(); tap("password"); return use(BANANA);
        case 3044: case 3045: openPhone(); tap("icon1"); tap("today/2"); return Phone::dial(p, "738052");
        case 3046: openPhone(); p.wait(1); tap("icon3"); return Phone::clearGame(p);
        case 3047: go(RIGHT, {"left", "black"}); return takeBehind("#2", "item2");
        case 3048: case 3049: go(RIGHT, {"left", "#3"}); return dial(TvBottomInput::currentScale, TvBottomInput::CORRECT_SCALE);
        case 3050: go(RIGHT, {"left"}); return takeBehind("#3", "item");
        case 3051: go(LEFT, {"right", "water", "maguro"}); return use(FISHING_ROD);
        case 3052: go(FRONT, {"left", "fish", "fish"}); return use(MAGURO);
        case 3054: case 3055: go(BACK, {"right", "input", "input"}); return dial(BlackInput::currentScaleX, BlackInput::CORRECT_SCALE_X);
        case 3056: go(BACK, {"right", "input"}); return takeBehind("open", "item");
        case 3057: go(FRONT, {"right"}); return use(GOLF_CLUB, "bomb");
        case 3059: case 3060: go(FRONT, {"left", "input"}); return dial(ExtinguisherInput::currentColors, ExtinguisherInput::CORRECT_COLORS);
        case 3061: go(FRONT, {"left"}); return takeBehind("open", "item");
        case 3062: case 3063: go(BACK, {"center", "fire", "input"}); return dial(FireplaceInput::currentPasswords, FireplaceInput::CORRECT_PASSWORDS);
        case 3064: lookIntoFire(); return use(EXTINGUISHER);
        case 3065: lookIntoFire(); return take("item");
        case 3066: go(RIGHT, {"left", "obj"}); return use(KNIFE);
        case 3067: return toast(BREAD);
        case 3068: case 3069: go(LEFT, {"obj", "input"}); return dial(RedDrawerBottomInput::currentFileNames, RedDrawerBottomInput::CORRECT_FILENAMES);
        case 3070: go(LEFT, {"obj"}); return takeBehind("open", "item");
        // The kettle is fetched before the route begins, because fetching it walks to the
        // fireplace and would leave any view opened earlier.
        case 3071: fetchKettle(); go(LEFT, {"left", "obj"}); return use(KETTLE);
        // The kettle has to stand there before the match is used, and placing it opens other
        // views, so the look into the fire comes last.
        case 3072: standKettleOnHearth(); lookIntoFire(); return use(MATCH);
        case 3073: fetchKettle(); go(BACK, {"center", "fire", "kettle"}); return use(KETTLE, "kettle");
        case 3074: fetchKettle(); go(FRONT, {"whale", "clock"}); return use(KETTLE, "obj");
        case 3075: case 3076: go(FRONT, {"whale", "clock"}); return setClock();
        case 3077: return go(FRONT, {"whale"});
        // The tap on the lock stands apart from reach, which touches only the door, and only if
        // the lock cannot be touched yet.
        case 3058: case 3078: go(BACK, {"center", "obj", "bottom"}); reach("open/input", "open"); tap("open/input"); return keys("311223");
        case 3079: go(BACK, {"center", "obj", "bottom"}); reach("open/obj", "open"); return takeBehind("open/open", "open/item");
        case 3080: enterCave(); tap("touch"); return use(PICKEL);
        case 3081: enterCave(); tap("top"); return take("item");
        case 3082: return work(DRUG);
        case 3083: go(RIGHT, {"center", "bed"}); return use(DRUG, "obj");
        case 3084: go(FRONT, {"whale"}); return use(PICKEL, "obj");
        case 3085: case 3086: go(FRONT, {"whale"}); tap("input"); return dial(DoorInput::currentVisible, DoorInput::CORRECT_VISIBLE);
        case 3087: return leave();

        case 3088: go(BACK, {"right", "obj"}); return use(KNIFE_2, "obj");
        case 3089: go(RIGHT, {"left", "obj"}); return use(KNIFE_2);
        case 3090: return feedBear();
        case 3091: go(BACK, {"right", "beer"}); return take("item");
        case 3092: go(LEFT, {"right", "water", "maguro"}); return use(FISHING_ROD_2);
        case 3093: go(FRONT, {"left", "fish", "fish"}); return use(MAGURO_2);
        case 3095: return go(FRONT, {"left", "fish", "obj"});
        case 3096: go(RIGHT, {"right", "open"}); return use(KEY_DOOR_2);
        case 3097: return go(RIGHT, {"right", "open", "bonus"});
        case 3098: go(RIGHT, {"right", "open"}); return use(MAGNET_2);
        case 3099: go(LEFT, {"obj", "obj", "lever1"}); return use(LEVER_2);
        case 3100: go(LEFT, {"obj", "obj"}); return p.tap("Recorder/front");
        case 3101: enterCave(); return tap("2");
        case 3102: return go(FRONT, {"whale", "action_"});
        case 3103: go(FRONT, {"right"}); return startleBear();
        // Walkthrough::follow catches this and puts the hint's number in front.
        default: throw Playtest::Error("there are no moves for it");
        }
        // clang-format on
    }

private:
    // In a view V, "open" becomes "V/front/open", and an empty name stands for the whole panel
    // "V/front". The top view is read at each call, so after a tap that opens a view the next name
    // belongs to the new one.
    std::string here(std::string_view name) const {
        return p.topView() + "/front" + (name.empty() ? "" : "/") + std::string(name);
    }
    void go(Player::Wall wall, Hotspots hotspots) { p.go(wall, hotspots); }
    void tap(std::string_view name) { p.tap(here(name)); }
    void take(std::string_view name) { p.take(here(name)); }
    // On the whole view unless a hotspot is named.
    void use(ItemType item, std::string_view name = "") { p.use(item, here(name)); }

    // The middle is tapped once the item's zoomed view is open, since that is where the item is
    // worked on.
    void work(ItemType item) {
        p.examine(item);
        p.tapAt(MIDDLE);
    }

    // A door opens by itself a moment after its lock is solved, and is shut again on later visits.
    void waitForDoors() {
        // Without this pause a door about to open by itself would be judged shut, and would be
        // tapped as well.
        p.wait(2.5);
        p.settle();
    }
    void swingOpen(std::string_view door) {
        waitForDoors();
        // Opacity 0 means shut. A door that is still fading in is not tapped, only waited for
        // until it reaches 255.
        if (p.node(here(door)).getOpacity() == 0)
            tap(door);
        p.waitUntil([&] { return p.node(here(door)).getOpacity() == 255; });
    }
    void reach(std::string_view name, std::string_view door) {
        waitForDoors();
        // Judges by the thing wanted and not by the door, so it also serves where the door is open
        // already: then nothing is tapped.
        if (!p.canReach(here(name)))
            tap(door);
    }
    void takeBehind(std::string_view door, std::string_view name) {
        reach(name, door);
        take(name);
    }

    void keys(std::string_view order) {
        for (const char key : order) {
            // Makes a name of one character, so '3' presses the child "3". A press does not
            // settle, so the pause of 15 frames spaces the keys.
            p.press(here({&key, 1}));
            p.wait(0.25);
        }
    }
    // Presses each key until its cell shows the answer, whatever has been left in it.
    void dial(const auto& entry, const auto& answer) {
        // Cells count from 0 but keys are named from 1, so cell 0 is worked by "1". The entry is
        // the lock's own live state, read again after each press: a cell three steps away gets
        // three presses, a right one none.
        for (size_t cell = 0; cell < answer.size(); ++cell)
            for (int presses = 0; entry[cell] != answer[cell] && presses < MOST_PRESSES; ++presses)
                p.press(here(std::to_string(cell + 1)));
    }

    void colourFlags() {
        go(LEFT, {"obj", "black"});
        // Each flag has a view of its own, which is opened, dialled and left again. If only the
        // second is wrong, the first is opened and left without a press.
        for (int flag = 0; flag < RedDrawerTopInput::PANEL_COUNT; ++flag) {
            tap("touch" + std::to_string(flag + 1));
            dial(RedDrawerTopInput::currentColorTypes[flag], RedDrawerTopInput::CORRECT_COLOR_TYPES[flag]);
            // Compares all the flags, not just this one. Once they all match there is nothing left
            // to open, so it stops without going back.
            if (RedDrawerTopInput::currentColorTypes == RedDrawerTopInput::CORRECT_COLOR_TYPES)
                return;
            p.back();
        }
    }

    void unscrew() {
        // A screw that cannot be touched is passed over, so a job left half done can be taken up
        // again.
        for (const char* screw : {"1", "2", "3", "4"})
            if (p.canReach(here(screw)))
                use(SPANNER, screw);
    }

    void openPhone() { go(RIGHT, {"center", "bed", "phone", "phone"}); }

    // The door takes two steps: swingOpen makes sure that it stands open, and the next tap on the
    // same name goes through it.
    void enterCave() {
        go(LEFT, {"door"});
        swingOpen("open");
        tap("open");
    }

    void lookIntoFire() {
        go(BACK, {"center", "fire"});
        swingOpen("open");
        tap("open");
    }

    // With it selected, a tap on the stand would only set it down again.
    void fetchKettle() {
        // With the flag unset there is no kettle to pick up at the fireplace, and the view that is
        // open stays open.
        if (!DataManager::getInstance().getKettleFlg())
            return;
        go(BACK, {"center", "fire", "kettle"});
        take("kettle");
    }

    void toast(ItemType bread) {
        go(FRONT, {"left", "image"});
        if (p.holds(bread))
            use(bread, "touch");
        // Reached with or without the bread in hand. If a slice can be touched already, the
        // toaster is left alone, so toasting begun on an earlier visit is not started twice.
        if (!p.canReach(here("bread")))
            tap("touch");
    }

    // Its water boils as the fire is lit.
    void standKettleOnHearth() {
        // The detour is asked last, so a random choice is drawn only where the longer way is
        // really open. Moving it forward would change the run that a seed gives.
        if (p.holds(KETTLE) && isComplate(ConditionType::KETTLE_FILLED) && detour()) {
            go(BACK, {"center", "fire", "kettle"});
            use(KETTLE, "kettle");
        }
    }

    void feedBear() {
        // With BREAD_3 in hand nothing is toasted. With only BREAD_2 the detour decides, and with
        // neither the toaster is visited without asking, since the slice may still be there.
        if (!p.holds(BREAD_3) && (!p.holds(BREAD_2) || detour())) {
            toast(BREAD_2);
            take("bread");
        }
        go(BACK, {"right", "beer"});
        // Looks at the bar again, because toasting may have exchanged one bread for the other.
        use(p.holds(BREAD_2) ? BREAD_2 : BREAD_3, "beer");
    }

    void setClock() {
        for (const auto& [hand, degrees] : {std::pair{"long", 270}, {"short", 330}}) {
            // The hands move by themselves, and fmod takes off whole turns: 990 becomes 270. For
            // the long hand anything between 255 and 285 will do. The button is pressed at once,
            // since settling first would let the hand run on.
            p.waitUntil(
                [&] { return std::abs(std::fmod(p.node(here(hand)).getRotation(), 360) - degrees) < 15; });
            p.press(here("obj"));
        }
    }

    void leave() {
        go(FRONT, {"whale"});
        swingOpen("open");
        // Pressed without settling, as the game may leave its main scene here. The wait in
        // Walkthrough::follow accepts that as an end.
        p.press(here("open"));
    }

    void startleBear() {
        // A press does not choose an item, so the bat has to be selected beforehand.
        p.select(BAT);
        p.press(here("bomb"));
        p.wait(3);
        tap("action_");
    }

    Player& p;
    const std::function<bool()>& detour;
};

int currentHint() {
    return ProgressManager::getInstance().getHint().getHintId();
}

} // namespace

// Removes at most one obstacle per call, so that the screen can change before the next look. True
// means that something was in the way, even if it could only be waited for; false means that the
// hub is free.
bool Walkthrough::clearTheWay() {
    // Front to back. No comes before Yes, which may start a new game.
    static constexpr const char* WAYS_OUT[] = {
        "FrameLayer/No",       "FrameLayer/Yes",         "MemoLayer/obj/close", "HintViewLayer/close",
        "SettingLayer/close",  "MenuLayer/close",        "ItemViewLayer/close", "LineAt/close",
        "TitleScene/fade",     "ClearScene/frame/title", "ClearScene/review",   "ClearScene/ginger",
        "ClearScene/sentence", "GameScene/footer/back"};
    // An open edit box is closed first, by typing nothing and ending the edit.
    if (Engine::EditBox::active())
        player_.type("");
    // Looked at before anything is pressed, because the loop below may press this very widget
    // away. Once seen, it stays seen.
    sawHuntEnding_ = sawHuntEnding_ || player_.canReach("ClearScene/ginger");
    for (const char* path : WAYS_OUT)
        if (player_.canReach(path)) {
            player_.press(path);
            return true;
        }
    // A tutorial has no entry in the list of ways out, so it is moved on by a tap in the middle.
    if (player_.findNode("TutorialLayer")) {
        player_.tapAt(MIDDLE);
        return true;
    }
    // Nothing was left to press, but a blocked screen or a footer out of reach still counts as not
    // clear.
    return player_.state().blocked || !player_.canReach("GameScene/footer/left");
}

void Walkthrough::returnToHub() {
    // What the last deed has set going may still put something on the screen, so it must stay clear a while.
    constexpr double GLANCE = 0.25, QUIET = 1.5, PATIENCE = 120;
    double quiet = 0;
    // Six clear looks in a row are needed, as 1.5 / 0.25 is 6, and one obstacle starts the count
    // again. Patience is counted in the waits between looks, without the frames that the presses
    // take.
    for (double waited = 0; quiet < QUIET; waited += GLANCE) {
        if (waited > PATIENCE)
            throw Playtest::Error("cannot get back to the hub from " + player_.state().scene + " " +
                                  player_.topView());
        quiet = clearTheWay() ? 0 : quiet + GLANCE;
        player_.wait(GLANCE);
    }
}

bool Walkthrough::step() {
    try {
        returnToHub();
    } catch (const Playtest::Error& error) {
        throw Playtest::Error("hint " + std::to_string(currentHint()) + ": " + error.what());
    }
    if (sawHuntEnding_)
        return false;
    // Read only after the return to the hub, since the hint may have moved on while the last deed
    // played out.
    const int hint = currentHint();
    follow(hint, [&] { return currentHint() != hint; });
    return true;
}

void Walkthrough::follow(int hint, const std::function<bool()>& done) {
    try {
        Moves(player_, detour_).follow(hint);
        // Leaving the main scene also counts as done, because a mini game or an ending may follow
        // before the flags can be seen. Otherwise the wait fails after its default 30 s.
        player_.waitUntil([&] { return done() || player_.state().scene != "GameScene"; });
    } catch (const Playtest::Error& error) {
        throw Playtest::Error("hint " + std::to_string(hint) + ": " + error.what());
    }
}

// Does not ask whether the hint retires, so it can follow one whose turn has not come. The second
// return gives the deed at least 1.5 s to play out, and leaves the hub free for whatever comes
// next.
void Walkthrough::followOutOfTurn(int hint) {
    returnToHub();
    Moves(player_, detour_).follow(hint);
    returnToHub();
}

void Walkthrough::playToTheEnd() {
    while (step()) {
    }
}
