/*
 * Tests the cabinet on the right wall: three doors with a lock each, two upper doors that wait for
 * mini games, the blue box with its letter dials, and the loaf. The locks keep what was entered
 * when their view is left, and the farther views draw that entry, so many cases enter keys close
 * up and read them again from InputView or the room. An entry made too early stays refused until
 * its condition is met, and is then accepted on the next visit without another key.
 */
#include "Tests/Support/GameTest.h"

#include "Engine/UI/Text.h"

using enum ConditionType;
using enum ItemType;

namespace {

using Sounds = std::vector<std::string>;

// Each digit is one press of the key with that number. The balloons' dials start at 1111: four
// presses of 1, one of 2 and three of 3 make 5241. The bubbles start at 3333 and wrap from 3 to 1,
// so two presses of 1 and one of 3 make 2313.
constexpr auto EGG_PRESSES = "14679", BALLOON_PRESSES = "11112333", BUBBLE_PRESSES = "113";

class TvCabinet : public GameTest {
protected:
    // Presses the keys and then waits long enough for a right entry to be accepted and the view to
    // change. With no keys it is just that wait, which the cases use to see whether a remembered
    // entry is accepted.
    void enter(std::string_view keys) {
        pressKeys(keys);
        wait(0.6);
        settle();
    }

    // The dials of the top view's lock or box, or of the blue box as drawn elsewhere.
    std::string dial(int number, const std::string& box = {}) const {
        const std::string panel = box.empty() ? topView() + "/front" : box;
        return node<Engine::Text>(panel + "/" + std::to_string(number) + "/title").getText();
    }
    std::string dials(const std::string& box = {}) const {
        return dial(1, box) + dial(2, box) + dial(3, box) + dial(4, box);
    }
    // The cabinet's locks as a view further off shows them: each egg brown ("1") or white ("0"), then the
    // dials, then the rings in each porthole, then the blue box's letters.
    std::string faces(const std::string& view) const {
        std::string seen;
        // Eggs that have been pressed lose their white. The answer 14679 therefore reads
        // 1001011010, with ones in places 1, 4, 6, 7 and 9.
        for (int egg = 1; egg <= 10; ++egg)
            seen += node(view + "/eggs/" + std::to_string(egg)).getColor() == Engine::WHITE ? '0' : '1';
        seen += ' ';
        for (int dial = 1; dial <= 4; ++dial)
            seen += node<Engine::Text>(view + "/dials/" + std::to_string(dial)).getText();
        seen += ' ';
        for (int porthole = 1; porthole <= 4; ++porthole)
            seen += shownNumbers(view + "/rings/" + std::to_string(porthole) + "/", 3);
        // InputView holds the blue box as a node of its own, while the room keeps the same dials
        // under "letters".
        return seen + ' ' + dials(view == "InputView" ? "InputView/box" : view + "/letters");
    }

    // What a dial shows after each of so many presses.
    std::string turn(int number, int times) {
        std::string seen;
        while (times-- > 0) {
            pressKeys(std::to_string(number));
            seen += dial(number);
        }
        return seen;
    }
};

// Each door when play first lets its lock be solved: the eggs once the refrigerator has shown them, the
// balloons at any time, the bubbles with the goggles, which come after the other two doors are open.
struct Door {
    // The number names both the hotspot that is tapped and the open door's picture under front;
    // lock is the view that the hotspot leads to, and pickUp the node of the item behind the door.
    std::string number, lock, pickUp, presses;
    ItemType item;
    Save save;
    std::vector<ItemType> usedUp;
};

class TvCabinetDoor : public TvCabinet, public testing::WithParamInterface<Door> {};

TEST_P(TvCabinetDoor, OpensOnItsItem) {
    const Door& door = GetParam();
    start(door.save);
    const std::string pickUp = "InputView/front/" + door.pickUp, hotspot = "InputView/#" + door.number;
    go(RIGHT, {"left"});
    EXPECT_FALSE(canReach(pickUp));
    tap(hotspot);
    ASSERT_EQ(topView(), door.lock);
    enter(door.presses);
    // A right entry closes the lock's view and leads back to the cabinet, with the door already
    // open.
    ASSERT_EQ(topView(), "InputView");
    EXPECT_TRUE(isShown("InputView/front/" + door.number));
    take(pickUp);
    EXPECT_TRUE(holds(door.item));

    // Walks in afresh. The hotspot now opens the door itself instead of leading to the lock, and
    // the item is gone.
    go(RIGHT, {"left"});
    tap(hotspot);
    EXPECT_TRUE(isShown("InputView/front/" + door.number));
    EXPECT_FALSE(canReach(pickUp));
    for (const ItemType item : door.usedUp)
        EXPECT_TRUE(isUse(item));
    if (door.item == FISHING_ROD) {
        tap("InputView/#3");
        EXPECT_FALSE(isShown("InputView/front/close")) << "the line hangs out though the rod is gone";
    }
}

// The lock's view gives each case its name, so no two doors in the list may share one.
INSTANTIATE_TEST_SUITE_P(
    , TvCabinetDoor,
    testing::Values(
        Door{
            "1", "TvLeftTopInput", "phone", EGG_PRESSES, PHONE, {.complete = {REFRIGERATOR_BOTTOM_OPEN}}, {}},
        Door{"2", "TvLeftBottomInput", "key", BALLOON_PRESSES, KEY_DOOR, {}, {}},
        Door{"3", "TvBottomInput", "item", BUBBLE_PRESSES, FISHING_ROD, {.held = {GOGGLES}}, {GOGGLES}}),
    [](const auto& info) { return info.param.lock; });

// From the cabinet and from across the room, its locks are seen as they were left, and as solved once they
// are.
TEST_F(TvCabinet, ItsLocksShowFromAfarAsTheyWereLeft) {
    // The bubbles wait for the goggles, and those come only after the other two doors are open.
    start({.complete = {REFRIGERATOR_BOTTOM_OPEN}});
    // Starts on the cabinet and ends in the room, so each use is followed by a new walk in.
    const auto expectFaces = [&](std::string_view seen) {
        EXPECT_EQ(faces("InputView"), seen);
        back();
        EXPECT_EQ(faces("HomeLayer/right"), seen);
    };
    go(RIGHT, {"left"});
    EXPECT_EQ(faces("InputView"), "0000000000 1111 3333 BEAR");
    for (const char* door : {"#1", "#2", "#3"}) {
        go(RIGHT, {"left", door});
        pressKeys("1");
        back();
    }
    go(RIGHT, {"left", "open", "input"});
    pressKeys("1");
    back();
    back();
    // One press of key 1 in each lock: egg 1 turns brown, dial 1 goes from 1 to 2, porthole 1
    // wraps from 3 to 1, and the first letter goes from B to S.
    expectFaces("1000000000 2111 1333 SEAR");

    for (const auto& [door, presses] : {std::pair{"#1", EGG_PRESSES}, std::pair{"#2", BALLOON_PRESSES}}) {
        go(RIGHT, {"left", door});
        // Key 1 was pressed on the earlier visit and each answer starts with 1, so only the rest
        // is entered. The full answer here would press key 1 once too often.
        enter(std::string_view(presses).substr(1));
        ASSERT_EQ(topView(), "InputView");
    }
    go(RIGHT, {"left", "#3"});
    enter(std::string_view(BUBBLE_PRESSES).substr(1));
    ASSERT_EQ(topView(), "TvBottomInput") << "no goggles yet";
    back();
    expectFaces("1001011010 5241 2313 SEAR");
}

TEST_F(TvCabinet, TheEggsAreRefusedUntilTheRefrigeratorHasShownThem) {
    start();
    go(RIGHT, {"left", "#1"});
    enter(EGG_PRESSES);
    EXPECT_FALSE(isComplate(TV_LEFT_TOP_SOLVED));
    back();

    complate(REFRIGERATOR_BOTTOM_OPEN);
    tap("InputView/#1");
    // No key is pressed: what was entered before the refrigerator was opened must still stand.
    enter("");
    EXPECT_TRUE(isComplate(TV_LEFT_TOP_OPEN)) << "the entry was forgotten";
}

TEST_F(TvCabinet, TheBubblesAreRefusedUntilTheGogglesAreTaken) {
    start({.complete = {MINI_GAME_2_CLEARED}});
    go(RIGHT, {"left", "#3"});
    enter(BUBBLE_PRESSES);
    EXPECT_FALSE(isComplate(TV_BOTTOM_SOLVED));

    go(RIGHT, {"left", "black", "#2"});
    take("TvTopBlack/item2");
    go(RIGHT, {"left", "#3"});
    enter("");
    EXPECT_TRUE(isComplate(TV_BOTTOM_OPEN));
    // Opening the door uses up the goggles.
    EXPECT_FALSE(holds(GOGGLES));
}

TEST_F(TvCabinet, OnlyOneDoorIsOpenAtATime) {
    start({.complete = {TV_LEFT_TOP_SOLVED, TV_LEFT_TOP_OPEN, TV_BOTTOM_SOLVED, TV_BOTTOM_OPEN}});
    go(RIGHT, {"left", "#1"});
    // Drops the sounds made so far, including that of the first door opening, so that the list
    // below covers just the four taps that follow.
    takeSounds();
    // With another door open, this tap only shuts that one; it takes the second tap to open door
    // 3.
    tap("InputView/#3");
    EXPECT_FALSE(canReach("InputView/phone"));
    EXPECT_FALSE(canReach("InputView/item"));
    EXPECT_TRUE(isShown("InputView/close"));

    tap("InputView/#3");
    EXPECT_TRUE(canReach("InputView/item"));
    EXPECT_FALSE(isShown("InputView/close"));

    tap("InputView/front");
    tap("InputView/front");
    EXPECT_FALSE(canReach("InputView/item"));
    // Four taps but three sounds: the last tap, on a front with no open door, is silent.
    EXPECT_EQ(takeSounds(),
              (Sounds{Sound::DOOR_CLOSE_LIGHT, Sound::DOOR_OPEN_LIGHT, Sound::DOOR_CLOSE_LIGHT}));
}

TEST_F(TvCabinet, EachUpperDoorWaitsForItsOwnGame) {
    start({.complete = {MINI_GAME_1_CLEARED}});
    go(RIGHT, {"left", "black"});
    const auto lockedDoor = find("TvTopBlack/#2");
    // A door that is still locked gives way only while it is held; dragging the finger off and
    // letting go leaves it shut.
    down(lockedDoor);
    EXPECT_TRUE(isShown("TvTopBlack/open2"));
    move({lockedDoor.x, lockedDoor.y - 200});
    up({lockedDoor.x, lockedDoor.y - 200});
    EXPECT_FALSE(isShown("TvTopBlack/open2"));
    EXPECT_FALSE(canReach("TvTopBlack/item2"));

    tap("TvTopBlack/#1");
    take("TvTopBlack/item1");
    EXPECT_TRUE(holds(BOND));
    tap("TvTopBlack/#1");
    EXPECT_FALSE(isShown("TvTopBlack/front/1"));
    tap("TvTopBlack/#1");
    EXPECT_FALSE(canReach("TvTopBlack/item1"));

    complate(MINI_GAME_2_CLEARED);
    tap("TvTopBlack/#2");
    // Door 1 was left open and stays so when door 2 opens: unlike the doors below, these two can
    // stand open together. One tap on the front then shuts both.
    EXPECT_TRUE(isShown("TvTopBlack/front/1"));
    EXPECT_TRUE(canReach("TvTopBlack/item2"));
    tap("TvTopBlack/front");
    EXPECT_FALSE(isShown("TvTopBlack/front/1"));
    EXPECT_FALSE(canReach("TvTopBlack/item2"));

    // The blue box on the cupboard is only its picture: a tap there is a tap beside the doors.
    tap("TvTopBlack/#2");
    const Engine::Vec2 box = node("TvTopBlack/box").getWorldBox().centre();
    tapAt(box);
    EXPECT_FALSE(isShown("TvTopBlack/front/2"));
    tapAt(box);
    EXPECT_EQ(topView(), "TvTopBlack");
}

TEST_F(TvCabinet, TheBlueBoxHasNoFifthLettersUntilItsClueCanBeSeen) {
    start({.complete = {BINOCULARS_SOLVED}});
    go(RIGHT, {"left", "open", "input"});
    EXPECT_EQ(dials(), "BEAR");
    // Before the clue dial 1 runs round B, S, I, D, so the fifth press shows S again. Dial 3 runs
    // round A, L, A, O and has an A in two places.
    EXPECT_EQ(turn(1, 5), "SIDBS");
    EXPECT_EQ(turn(3, 5), "LAOAL");
    back();
    EXPECT_EQ(dials(), "SELR");
    back();
    EXPECT_EQ(dials("InputView/box"), "SELR");
    tap("InputView/black");
    EXPECT_EQ(dials("TvTopBlack/box"), "SELR");
    back();
    tap("InputView/open");
    EXPECT_EQ(topView(), "BlueBox");

    complate(WINDOW_SOLVED);
    tap("BlueBox/input");
    // The dials go on from S and L, where they were left. An H now comes between D and B, and a W
    // between L and the next A.
    EXPECT_EQ(turn(1, 4), "IDHB");
    EXPECT_EQ(turn(3, 2), "WA");
}

TEST_F(TvCabinet, TheBlueBoxOpensOnTheMatchesAndStaysOpenFromAfar) {
    start({.complete = {BINOCULARS_SOLVED, WINDOW_SOLVED}});
    go(RIGHT, {"left", "open", "input"});
    enter("1111344");
    waitUntil([&] { return canReach("BlueBox/item"); }, 1);
    EXPECT_EQ(dials(), "HELP");
    // Once the box is open, its lock can no longer be reached.
    EXPECT_FALSE(canReach("BlueBox/input"));
    // The match stands in the open box from every distance until it is taken.
    back();
    EXPECT_TRUE(isShown("InputView/match"));
    turnTo(RIGHT);
    EXPECT_TRUE(isShown("HomeLayer/right/match"));
    go(RIGHT, {"left", "black"});
    EXPECT_TRUE(isShown("TvTopBlack/match"));
    back();
    tap("InputView/open");
    take("BlueBox/item");
    EXPECT_TRUE(holds(MATCH));

    back();
    EXPECT_TRUE(isShown("InputView/open"));
    EXPECT_FALSE(isShown("InputView/match"));
    tap("InputView/black");
    EXPECT_TRUE(isShown("TvTopBlack/open"));
    EXPECT_FALSE(isShown("TvTopBlack/match"));
    EXPECT_EQ(dials("TvTopBlack/box"), "HELP");
    back();
    back();
    EXPECT_TRUE(isShown("HomeLayer/right/box"));
    EXPECT_FALSE(isShown("HomeLayer/right/match"));
}

TEST_F(TvCabinet, OnlyTheKnifeCutsTheLoaf) {
    start({.held = {MATCH, KNIFE}});
    go(RIGHT, {"left", "obj"});
    use(MATCH, "Bread/front");
    EXPECT_FALSE(isComplate(BREAD_CUT));

    select(KNIFE);
    take("Bread/front");
    EXPECT_TRUE(holds(BREAD));
    EXPECT_TRUE(isUse(KNIFE));
    back();
    EXPECT_FALSE(isShown("InputView/obj"));
    // The loaf is no longer drawn on the cabinet, but its place still leads to the close-up, which
    // shows the cut.
    tap("InputView/obj");
    EXPECT_TRUE(isShown("Bread/front/1"));
    turnTo(RIGHT);
    EXPECT_FALSE(isShown("HomeLayer/right/loaf"));
}

TEST_F(TvCabinet, TheHuntsKnifeCutsOneSliceAndIsKeptForTheDolphin) {
    startHunt();
    // The loaf cut during the escape is whole again, from the wall as from the cabinet.
    turnTo(RIGHT);
    EXPECT_TRUE(isShown("HomeLayer/right/loaf"));
    go(RIGHT, {"left"});
    EXPECT_TRUE(isShown("InputView/obj"));
    tap("InputView/obj");
    select(KNIFE_2);
    take("Bread/front");
    EXPECT_TRUE(holds(BREAD_2));
    // An ASSERT, since the second cut below needs the knife in hand.
    ASSERT_TRUE(holds(KNIFE_2));

    select(KNIFE_2);
    takeSounds();
    tap("Bread/front");
    // The second cut makes no sound and takes nothing: the loaf gives one slice.
    EXPECT_EQ(takeSounds(), Sounds{});
    back();
    EXPECT_FALSE(isShown("InputView/obj"));
    back();
    EXPECT_FALSE(isShown("HomeLayer/right/loaf"));
}

TEST_F(TvCabinet, TheHuntsKnifeIsUsedUpIfTheDolphinIsAlreadyFree) {
    // With its other use already behind it, the knife goes as soon as the slice is cut.
    startHunt({.complete = {DOLPHIN_KNIFE_USED}});
    go(RIGHT, {"left", "obj"});
    use(KNIFE_2, "Bread/front");
    EXPECT_TRUE(holds(BREAD_2));
    EXPECT_TRUE(isUse(KNIFE_2));
}

} // namespace
