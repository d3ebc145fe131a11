/*
 * Checks the title screen before and after the escape, and the popup that comes up over it. Each
 * test launches the game and waits out the opening animation, whose timing decides which taps
 * count.
 */
#include "Manager/DataManager.h"
#include "Tests/Support/GameTest.h"

using testing::ElementsAre;

using Title = GameTest;

TEST_F(Title, StartsTheGameOnceAndOnlyAfterTheReveal) {
    launch();
    DataManager::getInstance().saveLineAt();
    // The tap after this wait comes too early and must do nothing: the title music is still the
    // only sound 0.3 seconds later.
    wait(5.2);
    tapAt({320, 568});
    wait(0.3);
    EXPECT_THAT(takeSounds(), ElementsAre(Sound::BGM_TITLE));
    EXPECT_TRUE(isShown("TitleScene/name"));
    EXPECT_FALSE(isShown("TitleScene/challenge"));
    EXPECT_FALSE(isShown("TitleScene/titleChange"));

    // Two taps in a row may sound the whistle and start the game only once.
    tapAt({320, 568});
    tapAt({320, 568});
    EXPECT_THAT(takeSounds(), ElementsAre(Sound::BOAT_WHISTLE));
    // The game scene follows between 1.8 and 2.1 seconds after the tap.
    wait(1.8);
    EXPECT_EQ(state().scene, "TitleScene");
    wait(0.3);
    EXPECT_EQ(state().scene, "GameScene");
}

TEST_F(Title, AnnouncesTheHuntAfterTheEscape) {
    writeHuntSave();
    launch();
    wait(5);
    EXPECT_FALSE(isShown("TitleScene/name"));
    EXPECT_TRUE(isShown("TitleScene/challenge"));
    EXPECT_TRUE(isShown("TitleScene/titleChange"));
}

TEST_F(Title, PopupOpensTheMakersPageAndKeepsTapsFromTheTitleUntilClosed) {
    launch();
    wait(6);
    takeCalls();
    tap("LineAt/image");
    EXPECT_THAT(takeHostMethods(), ElementsAre("jumpUrl"));
    EXPECT_FALSE(canReach("TitleScene/fade"));

    tap("LineAt/close");
    EXPECT_FALSE(findNode("LineAt"));
    EXPECT_TRUE(canReach("TitleScene/fade"));
}

TEST_F(Title, PopupIsNotShownAgainEvenIfItWasNeverClosed) {
    // The first run ends with the popup still open, so the second can only know of it from what
    // was saved when it was shown, not when it was closed.
    inOwnProcess([this] {
        launch();
        wait(6);
        EXPECT_TRUE(findNode("LineAt"));
    });
    launch();
    wait(6);
    EXPECT_FALSE(findNode("LineAt"));
}
