// The scenes and layers that nothing in play leads to.
#include "Layer/IndicatorLayer.h"
#include "Layer/KeyBoardLayer.h"
#include "Manager/SceneManager.h"
#include "Tests/Support/GameTest.h"

namespace {

using SpareScenes = GameTest;
using BusyIndicator = GameTest;

TEST_F(SpareScenes, TheSplashGivesWayToTheTitleByItself) {
    launch();
    SceneManager::getInstance().sceneWithFade(SceneManager::SceneType::SPLASH);
    // The two waits bracket the change: the splash is still opaque after 2.9 seconds and the title
    // is there by 3.2.
    wait(2.9);
    EXPECT_EQ(node("SplashScene/splash").getOpacity(), 255);
    wait(0.3);
    EXPECT_EQ(state().scene, "TitleScene");
}

TEST_F(SpareScenes, TheCreditsTakeATapOnlyAfterThreeSeconds) {
    launch();
    SceneManager::getInstance().sceneWithFade(SceneManager::SceneType::CREDIT);
    wait(2.8);
    // This tap comes too early and must not be remembered either: at 3.2 seconds the credits are
    // still there, and only a new tap ends them.
    tapAt({320, 560});
    wait(0.4);
    EXPECT_EQ(state().scene, "CreditScene");
    tapAt({320, 560});
    EXPECT_EQ(state().scene, "TitleScene");
}

class Keypad : public GameTest {
protected:
    // Starts the game before each test and lays the keypad over the room, where it stays hidden
    // until show().
    Keypad() {
        start();
        SceneManager::addOverlay(keypad = KeyBoardLayer::create());
    }
    // '<' is the back key.
    void enter(std::string_view keys) {
        keypad->show();
        for (const char key : keys)
            tap("KeyBoardLayer/key/" + (key == '<' ? "back" : std::string{key}));
        tap("KeyBoardLayer/ok");
    }

    Ref<KeyBoardLayer> keypad;
};

TEST_F(Keypad, KeepsAShortEntryAndTheRightOneButClearsAWrongOne) {
    // The first back key finds nothing to delete and the last one takes the 3, leaving "012".
    // Three digits are too few to be judged, so they stay.
    enter("<0123<");
    wait(2);
    EXPECT_EQ(keypad->getEntry(), "012");
    EXPECT_TRUE(canReach("GameScene/footer/right"));

    enter("4567");
    // The entry goes on from "012" and is full at six digits, so the 7 is dropped. It can still be
    // read just after ok and is cleared within two seconds.
    EXPECT_EQ(keypad->getEntry(), "012456");
    wait(2);
    EXPECT_EQ(keypad->getEntry(), "");

    enter(KeyBoardLayer::PASSCODE);
    wait(2);
    EXPECT_EQ(keypad->getEntry(), KeyBoardLayer::PASSCODE);
}

TEST_F(Keypad, AKeyDarkensUnderTheFingerAndDoesNothingIfItSlidesOff) {
    keypad->show();
    settle();
    down(find("KeyBoardLayer/9"));
    wait(0.2);
    // 51 is a fifth of the full 255.
    EXPECT_EQ(node("KeyBoardLayer/9/black").getOpacity(), 51);
    up({320, 800});
    EXPECT_EQ(node("KeyBoardLayer/9/black").getOpacity(), 0);
    EXPECT_EQ(keypad->getEntry(), "");

    tap("KeyBoardLayer/close");
    EXPECT_FALSE(keypad->isShown());
}

TEST_F(BusyIndicator, HoldsOffInputOnlyWhileItRuns) {
    start();
    const auto indicator = IndicatorLayer::create();
    SceneManager::addOverlay(indicator);
    // The indicator owns the particles; this pointer only looks at them and is good while the
    // indicator lives.
    const auto* flurry = dynamic_cast<ParticleSystem*>(indicator->getChildren().front().get());
    indicator->startAnimation();
    // Long enough to show that the flurry does not run out while the indicator is busy.
    wait(40);
    EXPECT_FALSE(canReach("GameScene/footer/right"));
    EXPECT_TRUE(flurry->isVisible());
    EXPECT_GT(flurry->particleCount(), 0);

    indicator->stopAnimation();
    tap("GameScene/footer/right");
    wait(0.5);
    EXPECT_EQ(state().wall, RIGHT);
    EXPECT_EQ(indicator->getOpacity(), 0);
}

} // namespace
