#include "Tests/Support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

class IceCave : public GameTest {
protected:
    // The door is found shut: one tap opens it and the next goes in.
    void enter() { go(LEFT, {"door", "open", "open"}); }

    void startInside(Save save) {
        save.complete.push_back(SWEATER_DOOR_UNLOCKED);
        save.used.insert(save.used.end(), {SPRING, KEY_DOOR});
        start(save);
        enter();
    }

    void waitForCave() {
        waitUntil([&] { return topView() == "Mammoth"; }, 3);
        settle();
    }
};

TEST_F(IceCave, TheSweaterKeepsTheDoorAndHangerOutOfReach) {
    start({.held = {KEY_DOOR}});
    go(LEFT, {"door"});
    EXPECT_FALSE(canReach("SweaterDoor/open"));
    EXPECT_FALSE(canReach("SweaterDoor/ice"));
}

TEST_F(IceCave, TheKeyOpensTheDoorAndTheHangerGoesWithIt) {
    start({.held = {KEY_DOOR, BANANA}, .used = {SPRING}});
    go(LEFT, {"door", "ice"});
    EXPECT_EQ(topView(), "Hanger");
    go(LEFT, {"door", "open"});
    use(BANANA, "SweaterDoorHole/front");
    EXPECT_EQ(topView(), "SweaterDoorHole");

    use(KEY_DOOR, "SweaterDoorHole/front");
    EXPECT_TRUE(isUse(KEY_DOOR));
    EXPECT_TRUE(isComplate(SWEATER_DOOR_UNLOCKED));
    tap("SweaterDoor/open"); // still swinging
    EXPECT_EQ(topView(), "SweaterDoor");
    wait(2);
    EXPECT_FALSE(isShown("SweaterDoor/ice"));
    EXPECT_TRUE(isShown("SweaterDoor/obj"));
    tap("SweaterDoor/open");
    EXPECT_EQ(topView(), "Mammoth");
}

TEST_F(IceCave, TheBananaSetsTheBulldozerClearingTheFloor) {
    startInside({.held = {BANANA}});
    tap("Mammoth/obj");
    EXPECT_EQ(topView(), "ThermometerBlue");
    back();
    EXPECT_EQ(node("Mammoth/car").runningActionCount(), 1);

    tap("Mammoth/password");
    tap("Bulldozer/front");
    EXPECT_FALSE(isUse(BANANA));
    use(BANANA, "Bulldozer/front");
    waitForCave();
    EXPECT_TRUE(isUse(BANANA));
    EXPECT_FALSE(isShown("Mammoth/car"));
    tap("Mammoth/password");
    EXPECT_EQ(topView(), "MammothFloor");
}

TEST_F(IceCave, ThePickFreesTheMammothOnceAndItGivesUpTheMedicine) {
    startInside({.held = {PICKEL}});
    EXPECT_FALSE(canReach("Mammoth/top"));
    tap("Mammoth/touch");
    select(PICKEL);
    const Engine::Vec2 ice = find("MammothIce/front");
    tapAt(ice);
    wait(0.05);
    tapAt(ice);
    wait(4);
    EXPECT_EQ(topView(), "Mammoth");
    EXPECT_THAT(takeSounds(), testing::Contains(Sound::BREAK_GLASS).Times(1));
    EXPECT_TRUE(holds(PICKEL)); // for the exit door
    EXPECT_FALSE(canReach("Mammoth/obj"));
    // The doorway shows the cave as it now is.
    back();
    EXPECT_FALSE(isShown("SweaterDoor/obj"));
    EXPECT_TRUE(isShown("SweaterDoor/image"));
    EXPECT_TRUE(isShown("SweaterDoor/top"));
    tap("SweaterDoor/open");

    tap("Mammoth/top");
    take("MammothHead/item");
    EXPECT_TRUE(holds(DRUG));
    back();
    EXPECT_FALSE(isShown("Mammoth/top"));
    back();
    EXPECT_TRUE(isShown("SweaterDoor/image"));
    EXPECT_FALSE(isShown("SweaterDoor/top"));
    // Found shut on the next visit, with nobody drawn behind it.
    back();
    go(LEFT, {"door"});
    EXPECT_FALSE(isShown("SweaterDoor/image"));
}

// The block answers as ice to its corners, and the driver's daydream of a banana, though it floats over the
// snow beside the ice, as the driver. The driver waits only until the banana is used, long before the pick.
TEST_F(IceCave, TheBlockAndTheDriverAnswerWhereverTheyAreDrawn) {
    startInside({.held = {BANANA}});
    const struct {
        Engine::Vec2 at;
        const char* opens;
    } taps[]{{inView(96, 530), "MammothIce"},
             {inView(540, 130), "MammothIce"},
             {node("Mammoth/car").getWorldBox().centre(), "Bulldozer"},
             {inView(10, 720), "Bulldozer"}};
    for (const auto& [at, opens] : taps) {
        tapAt(at);
        settle();
        EXPECT_EQ(topView(), opens) << at.x << ", " << at.y;
        back();
    }
}

// Close by, the pick breaks the ice wherever it strikes.
TEST_F(IceCave, ThePickBreaksTheBlockAtItsCorner) {
    startInside({.held = {PICKEL}});
    for (const Engine::Vec2 at : {inView(96, 530), inView(540, 130)}) {
        tapAt(at);
        settle();
        EXPECT_EQ(topView(), "MammothIce") << at.x << ", " << at.y;
        back();
    }
    tap("Mammoth/touch");
    select(PICKEL);
    tapAt(inView(40, 700));
    waitForCave();
    EXPECT_TRUE(isComplate(MAMMOTH_ICE_BROKEN));
}

TEST_F(IceCave, ThePickIsUsedUpIfTheExitsIceIsBrokenAlready) {
    startInside({.complete = {DOOR_ICE_BROKEN}, .held = {PICKEL}});
    tap("Mammoth/touch");
    use(PICKEL, "MammothIce/front");
    waitForCave();
    EXPECT_TRUE(isUse(PICKEL));
}

TEST_F(IceCave, InTheHuntItIsEmptyUntilTheTunePlays) {
    startHunt();
    enter();
    for (const auto part : {"Mammoth/1", "Mammoth/2", "Mammoth/image", "Mammoth/music1"})
        EXPECT_FALSE(node(part).isVisible()) << part;
    back();
    for (const auto part : {"SweaterDoor/image", "SweaterDoor/dancing", "SweaterDoor/bonus"})
        EXPECT_FALSE(isShown(part)) << part;
    back();
    EXPECT_FALSE(isShown("HomeLayer/left/bonus")) << "nothing waits behind the door";
}

TEST_F(IceCave, TheDancingMammothKeepsOneBeatAndIsCaughtAtATap) {
    startHunt({.complete = {RECORDER_PLAYED}});
    // From across the room the door is shut, and the mammoth's trunk peeks out under it. The trunk is the
    // door's: a tap on it goes to the door.
    turnTo(LEFT);
    ASSERT_TRUE(isShown("HomeLayer/left/bonus"));
    EXPECT_TRUE(isShown("HomeLayer/left/music1")) << "its tune comes out under the door with it";
    EXPECT_EQ(node("HomeLayer/left/music1/Sprite_1").runningActionCount(), 1);
    tapAt(node("HomeLayer/left/bonus").getWorldBox().centre());
    settle();
    EXPECT_EQ(topView(), "SweaterDoor");
    // Close up, the shut door shows the same trace and tune; a tap on the trunk opens the door on the dancer.
    ASSERT_TRUE(isShown("SweaterDoor/bonus"));
    EXPECT_TRUE(isShown("SweaterDoor/music1"));
    EXPECT_EQ(node("SweaterDoor/music1/Sprite_1").runningActionCount(), 1);
    EXPECT_FALSE(isShown("SweaterDoor/dancing"));
    tapAt(node("SweaterDoor/bonus").getWorldBox().centre());
    settle();
    EXPECT_EQ(topView(), "SweaterDoor");
    EXPECT_TRUE(isShown("SweaterDoor/dancing"));
    EXPECT_FALSE(isShown("SweaterDoor/bonus"));
    back();
    enter();
    back();
    EXPECT_TRUE(isShown("SweaterDoor/dancing"));
    tap("SweaterDoor/open");
    tap("Mammoth/password");
    back();
    for (const auto dancer : {"Mammoth/1", "Mammoth/2", "Mammoth/Sprite_1"})
        EXPECT_EQ(node(dancer).runningActionCount(), 1) << dancer;

    take("Mammoth/2");
    EXPECT_TRUE(isGet(BONUS_MAMMOTH));
    for (const auto part : {"Mammoth/1", "Mammoth/2", "Mammoth/music1"})
        EXPECT_FALSE(node(part).isVisible()) << part;
    back();
    EXPECT_FALSE(isShown("SweaterDoor/dancing"));
    EXPECT_FALSE(isShown("SweaterDoor/bonus"));
    back();
    EXPECT_FALSE(isShown("HomeLayer/left/bonus"));
    enter();
    EXPECT_FALSE(canReach("Mammoth/2"));
}

} // namespace
