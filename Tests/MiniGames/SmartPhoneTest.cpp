/*
 * Follows the phone's home screen from its star lock to its apps and the reveals after a win. A
 * locked phone is opened by tracing stars by number, while the later tests start unlocked. The
 * tests move between the home screen, the store and the two games, and tell them apart by the top
 * view or by whether a node can be found.
 */
#include "Tests/MiniGames/PhoneTest.h"

using testing::Contains;

namespace {

class SmartPhone : public PhoneTest {};

TEST_F(SmartPhone, KeepsItsIconsOutOfReachUntilTheStarsAreTraced) {
    openLockedPhone();
    EXPECT_TRUE(isShown("PassCodeDisplay/back"));
    EXPECT_FALSE(canReach("SmartPhoneLayer/icon1"));
    EXPECT_FALSE(canReach("SmartPhoneLayer/icon2"));

    Phone::unlock(*this);
    EXPECT_TRUE(isComplate(PHONE_UNLOCKED));
    EXPECT_TRUE(canReach("SmartPhoneLayer/icon1"));
    EXPECT_TRUE(canReach("SmartPhoneLayer/icon2"));
    EXPECT_FALSE(canReach("SmartPhoneLayer/icon3")) << "it is not installed yet";

    back();
    tap("BedSheets/phone");
    // The lock is not merely hidden: once unlocked, the phone opens again without it.
    EXPECT_EQ(findNode("PassCodeDisplay"), nullptr);
}

TEST_F(SmartPhone, RefusesWrongAndUnfinishedTracesAndThenTakesThePatternBackwards) {
    openLockedPhone();
    // The stars that open the lock below are 4, 6, 2, 7, 1, 5, 3, which read backwards are 3, 5,
    // 1, 7, 2, 6, 4. So the first trace stops one star short, the second has the right stars with
    // 4 too early, and the third is a single star.
    const std::vector<int> wrongTraces[]{{3, 5, 1, 7, 2, 6}, {3, 5, 4, 1, 7, 2, 6}, {1}};
    for (const auto& dots : wrongTraces) {
        Phone::trace(*this, dots);
        EXPECT_EQ(textOf("PassCodeDisplay/label"), "not matched.");
        settle();
        EXPECT_EQ(textOf("PassCodeDisplay/label"), "Trace the pattern using your finger.");
        // Star 1 is in all three traces, so its ring going out shows that the joined stars are let
        // go for the next try.
        EXPECT_FALSE(isShown("PassCodeDisplay/#1/ring"));
        EXPECT_FALSE(isComplate(PHONE_UNLOCKED));
    }

    // Passing over a star that is already joined does not join it again.
    Phone::trace(*this, {4, 6, 2, 6, 2, 7, 1, 5, 3});
    // With the second 6 and 2 passed over, this is the full pattern from its other end.
    EXPECT_TRUE(isComplate(PHONE_UNLOCKED));
}

TEST_F(SmartPhone, DrawsTheLineFromStarToStar) {
    openLockedPhone();
    const Engine::Vec2 from = node("PassCodeDisplay/#5").getWorldBox().centre();
    const Engine::Vec2 to = node("PassCodeDisplay/#1").getWorldBox().centre();
    down(from);
    // The finger is about 28 away from the centre of the star, yet the line must end within 1 of
    // that centre.
    move(to + Engine::Vec2{20, 20});

    const Engine::Node& bar = node("PassCodeDisplay/#5/bar");
    // The bar runs along its width, so the middle of its far edge is the tip. It is taken to world
    // coordinates to be compared with the star.
    const Engine::Vec2 tip = bar.toWorld().apply(Engine::Vec2{bar.getSize().width, bar.getSize().height / 2});
    EXPECT_LT((tip - to).length(), 1);
}

// A win is revealed by whichever screen the game closes onto, in the same save as the win.
TEST_F(SmartPhone, ShowsOneRevealAtATimeAndEachOnlyOnce) {
    openPhone({.complete = {MINI_GAME_2_INSTALLED}});
    tap("SmartPhoneLayer/icon2");
    Phone::startGame(*this);
    Phone::winCurling(*this);
    waitUntil([&] { return topView() == "SmartPhoneLayer"; });
    wait(3.5);
    EXPECT_TRUE(isShown("SmartPhoneLayer/action_1"));
    EXPECT_FALSE(isShown("SmartPhoneLayer/action_2"));
    EXPECT_THAT(takeSounds(), Contains(Sound::DOOR_OPEN_LIGHT));
    settle();
    EXPECT_FALSE(isShown("SmartPhoneLayer/action_1"));

    press("SmartPhoneLayer/icon1");
    settle();
    // The first win was already revealed on the home screen, so the store must not show it again.
    EXPECT_FALSE(isShown("PineappleStore/action_1"));
    tap("PineappleStore/today/2");
    Phone::startGame(*this);
    Phone::winSnowman(*this);
    waitUntil([&] { return topView() == "PineappleStore"; });
    wait(3.5);
    EXPECT_TRUE(isShown("PineappleStore/action_2"));

    settle();
    press("PineappleStore/back");
    wait(3.5);
    // Going back to the home screen replays neither reveal, though the second one was shown only
    // in the store.
    EXPECT_FALSE(isShown("SmartPhoneLayer/action_1"));
    EXPECT_FALSE(isShown("SmartPhoneLayer/action_2"));
    EXPECT_FALSE(canReach("SmartPhoneLayer/icon2")) << "a won game stays shut until the hunt";
    EXPECT_FALSE(canReach("SmartPhoneLayer/icon3"));
}

TEST_F(SmartPhone, AnAppOpensFromItsNameAsFromItsIcon) {
    openPhone();
    // Points at the names below the icons, not at the icon nodes, which tap would use.
    tapAt(inView(130, 290));
    settle();
    EXPECT_EQ(topView(), "PineappleStore");
    back();
    tapAt(inView(320, 290));
    settle();
    EXPECT_NE(findNode("FirstGameLayer"), nullptr);
}

TEST_F(SmartPhone, OffersBothGamesAgainDuringTheHunt) {
    // Two doors are tried, the icon for the first game and the store's entry for the second,
    // because a won game is otherwise shut.
    startHunt();
    goToPhone();
    tap("SmartPhoneLayer/icon2");
    EXPECT_NE(findNode("FirstGameLayer"), nullptr);
    back();
    tap("SmartPhoneLayer/icon1");
    tap("PineappleStore/today/2");
    EXPECT_NE(findNode("SecondGameLayer"), nullptr);
}

} // namespace
