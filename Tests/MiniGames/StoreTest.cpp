/*
 * Covers the phone's store: the code that installs the second game, the entries for today's games
 * and the ranking of links to other games. The tests reach it through the phone's home screen and
 * go back there once the code is accepted. An accepted code takes the right digits, a used banana
 * and half a second with the lock still open, and the tests take these away one at a time. Links
 * are observed as calls to the host.
 */
#include "Constants/Publisher.h"
#include "Tests/MiniGames/PhoneTest.h"

namespace {

constexpr auto CODE = "738052";
// One point serves to close the lock and the message, and to begin the drags over the ranking.
constexpr Engine::Vec2 BESIDE_THE_CARD{320, 240};

class Store : public PhoneTest {
protected:
    void openStore(const Save& save = {}) {
        openPhone(save);
        tap("SmartPhoneLayer/icon1");
    }

    // The second game must not be installed in the save. Once it is, the same tap opens the game
    // and no lock appears.
    void openLock(const Save& save = {}) {
        openStore(save);
        tap("PineappleStore/today/2");
    }

    std::vector<std::string> takeLinks() {
        std::vector<std::string> links;
        // Keeps only the links and drops the other host calls taken with them.
        for (const auto& call : takeCalls().host)
            if (call.method == "jumpUrl")
                links.push_back(std::get<std::string>(call.arguments.at(0)));
        return links;
    }
};

TEST_F(Store, TakesTheCodeAndHasThePhoneInstallTheGame) {
    openLock({.used = {ItemType::BANANA}});
    EXPECT_EQ(textOf("PineappleStore/today/2/btn/label"), "GET");
    // Differs from the right code in its last digit alone.
    Phone::dial(*this, "738059");
    wait(1);
    EXPECT_FALSE(isComplate(STORE_PASSWORD_ACCEPTED));

    Phone::dial(*this, CODE);
    wait(0.6);
    EXPECT_TRUE(isComplate(STORE_PASSWORD_ACCEPTED));
    EXPECT_EQ(textOf("StoreInput/alart/label"), "Start installation.");

    waitUntil([&] { return topView() == "SmartPhoneLayer"; }, 3);
    EXPECT_TRUE(isComplate(MINI_GAME_2_INSTALLED));
    // The game counts as installed while the gauge is still at half, but its icon stays out of
    // reach until the gauge has gone.
    waitUntil([&] { return textOf("SmartPhoneLayer/gauge/%") == "50%"; }, 4);
    EXPECT_TRUE(isShown("SmartPhoneLayer/gauge"));
    EXPECT_FALSE(canReach("SmartPhoneLayer/icon3"));

    settle();
    EXPECT_FALSE(isShown("SmartPhoneLayer/gauge"));
    EXPECT_EQ(node("SmartPhoneLayer/icon3").getColor(), Engine::WHITE);
    EXPECT_TRUE(canReach("SmartPhoneLayer/icon3"));
    tap("SmartPhoneLayer/icon1");
    EXPECT_EQ(textOf("PineappleStore/today/2/btn/label"), "OPEN");
    tap("PineappleStore/today/2");
    EXPECT_NE(findNode("SecondGameLayer"), nullptr);
}

// The phone lying on the bed shows the home screen that it has.
TEST_F(Store, TheInstalledGameIsOnThePhoneAsItLiesOnTheBed) {
    openPhone({.used = {ItemType::BANANA}});
    // Looks at the phone from outside before the install, so that the icon seen later is known to
    // be new.
    back();
    EXPECT_EQ(topView(), "BedSheets");
    EXPECT_FALSE(isShown("BedSheets/display/icon3"));
    goToPhone();
    tap("SmartPhoneLayer/icon1");
    tap("PineappleStore/today/2");
    Phone::dial(*this, CODE);
    waitUntil([&] { return topView() == "SmartPhoneLayer"; }, 4);
    // Each step back moves one view further from the phone, and the small copy of its screen must
    // show the icon in all four.
    for (const std::string view : {"BedSheets", "Bed", "BedView/obj", "HomeLayer/right/phone"}) {
        back();
        EXPECT_TRUE(isShown(view + "/display/icon3")) << view;
    }
}

TEST_F(Store, KeepsTheRightCodeWaitingUntilTheBananaIsUsed) {
    openLock({.held = {ItemType::BANANA}});
    Phone::dial(*this, CODE);
    wait(2);
    // The right digits alone are not enough, even after far longer than the half second.
    EXPECT_FALSE(isComplate(STORE_PASSWORD_ACCEPTED));
    back();

    useUp(ItemType::BANANA);
    tap("SmartPhoneLayer/icon1");
    // The code is not dialled again. It has been kept, and is accepted soon after the lock opens.
    press("PineappleStore/today/2");
    wait(0.6);
    EXPECT_TRUE(isComplate(STORE_PASSWORD_ACCEPTED));
}

TEST_F(Store, StillHasItsBackButtonWhenTheLockIsShutOnAWaitingCode) {
    openLock({.used = {ItemType::BANANA}});
    Phone::dial(*this, CODE);
    // At 0.35 s the code has 0.15 s left to wait, and the button is blocked meanwhile.
    wait(0.35); // the half second would end during the lock's fade
    EXPECT_FALSE(canReach("GameScene/footer/back"));
    tapAt(BESIDE_THE_CARD);
    wait(0.5);

    EXPECT_EQ(findNode("StoreInput"), nullptr);
    // By now 0.85 s have passed since the code, so closing the lock has called it off and not just
    // delayed it.
    EXPECT_FALSE(isComplate(STORE_PASSWORD_ACCEPTED));
    // The block has to go with the lock, or the player would be stuck in the store.
    press("GameScene/footer/back");
    settle();
    EXPECT_EQ(topView(), "SmartPhoneLayer");
}

TEST_F(Store, DoesNotOpenAWonGame) {
    openStore({.complete = {MINI_GAME_1_CLEARED, MINI_GAME_1_REWARD_SHOWN}});
    tap("PineappleStore/today/1");
    EXPECT_EQ(topView(), "PineappleStore");
    EXPECT_EQ(findNode("StoreInput"), nullptr);
}

TEST_F(Store, ScrollsItsRankingAndFollowsALinkOnlyOnYes) {
    openStore();
    EXPECT_FALSE(canReach("PineappleStore/ranking/13"));
    // Four drags of 250 bring the last rows into reach. They begin and end over the ranking, so a
    // drag taken for a tap would open the message.
    for (int swipe = 0; swipe < 4; ++swipe) {
        drag({320, 240}, {320, 490});
        wait(0.5);
        ASSERT_FALSE(isShown("PineappleStore/message")) << "a drag opens no row";
    }

    tap("PineappleStore/ranking/12");
    EXPECT_EQ(textOf("PineappleStore/message/label"), "Move to a store.\n\nOK?");
    tap("PineappleStore/message/no");
    tap("PineappleStore/ranking/12");
    // A tap beside the message refuses just as no does, and neither may follow the link.
    tapAt(BESIDE_THE_CARD);
    settle();
    EXPECT_THAT(takeLinks(), testing::IsEmpty());

    tap("PineappleStore/ranking/13");
    tap("PineappleStore/message/yes");
    // Exactly one link is followed, and row 13 leads to the last of the listed games.
    EXPECT_THAT(takeLinks(), testing::ElementsAre(Publisher::OTHER_GAMES.back()));
    EXPECT_FALSE(isShown("PineappleStore/message"));
}

} // namespace
