#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "Manager/SceneManager.h"
#include "Tests/Support/GameTest.h"

namespace {

class GolfTest : public GameTest {
protected:
    static Engine::Vec2 gravity() {
        return SceneManager::currentScene->getScene()->getPhysicsWorld().gravity;
    }

    void swingBat() {
        select(ItemType::BAT);
        press("Golf/bomb");
    }
};

TEST_F(GolfTest, TheBallFliesByPhysicsAndFreesTheBear) {
    start({.held = {ItemType::GOLF_CLUB}});
    go(FRONT, {"right", "flag", "obj"});
    EXPECT_EQ(topView(), "Balloon1Yellow");

    go(FRONT, {"right"});
    select(ItemType::GOLF_CLUB);
    press("Golf/bomb");
    // Thrown up at 670 against a gravity of 500, it tops out 449 higher after 1.34 s.
    wait(1 + 1.34);
    const Engine::Node& ball = node("Golf/bullet2");
    EXPECT_NEAR(ball.getPosition().x, 265, 0.1);
    EXPECT_NEAR(ball.getPosition().y, 110 + 449, 8);
    EXPECT_NEAR(ball.getScaleX(), std::pow(0.98, 68), 0.02);

    settle();
    EXPECT_EQ(gravity(), Engine::Vec2{});
    EXPECT_TRUE(isUse(ItemType::GOLF_CLUB));
    EXPECT_TRUE(isShown("Golf/beer"));
    EXPECT_FALSE(isShown("Golf/bullet2"));
    EXPECT_FALSE(canReach("Golf/bomb"));

    go(FRONT, {"right", "flag", "obj"});
    EXPECT_EQ(topView(), "PoleBeer");
    tap("PoleBeer/obj");
    EXPECT_EQ(topView(), "Balloon1Yellow");
}

// The bear frozen beside the flag is a thing to look at: from further off a tap on it comes closer, and in
// the flag's view, where it is as close as it gets, it opens nothing. The window there has the balloons.
TEST_F(GolfTest, TheFrozenBearAnswersAtEveryDistance) {
    start();
    const struct {
        Engine::Vec2 bear;
        const char* opens;
    } steps[]{{inView(524, 520), "Golf"},
              {inView(260, 380), "Flag"},
              {inView(200, 550), "Flag"},
              {inView(215, 460), "Flag"},
              {inView(500, 240), "Balloon1Yellow"}};
    for (const auto& [bear, opens] : steps) {
        tapAt(bear);
        settle();
        EXPECT_EQ(topView(), opens);
    }
}

TEST_F(GolfTest, TheClubInTheCloseUpPlaysTheShotOnce) {
    start({.held = {ItemType::GOLF_CLUB}});
    go(FRONT, {"right", "bomb"});
    tap("Bomb/front");
    EXPECT_EQ(topView(), "Bomb");
    use(ItemType::GOLF_CLUB, "Bomb/front");
    EXPECT_EQ(topView(), "Golf");
    EXPECT_TRUE(isShown("Golf/beer"));

    tap("Golf/obj");
    EXPECT_EQ(node("Meter/obj").getRotation(), 233.5f);
    takeSounds();
    back();
    wait(2);
    EXPECT_THAT(takeSounds(), testing::Not(testing::Contains(Sound::KNIFE)));
}

TEST_F(GolfTest, TheStandingBearIsCaughtOnlyWhileStartled) {
    startHunt();
    go(FRONT, {"right", "action_"});
    swingBat();
    wait(2);
    EXPECT_FALSE(canReach("Golf/bomb"));
    wait(3.1);
    tap("Golf/action_");
    EXPECT_FALSE(isGet(ItemType::BONUS_BEER_STAND));
    EXPECT_TRUE(isShown("Golf/ball"));

    swingBat();
    wait(2);
    EXPECT_NEAR(node("Golf/bullet1").getPosition().y, 110 + 670 - 250,
                12); // the second ball flies like a first
    wait(1);
    take("Golf/action_");
    EXPECT_TRUE(isGet(ItemType::BONUS_BEER_STAND));
    EXPECT_TRUE(isUse(ItemType::BAT));
    wait(3);
    EXPECT_FALSE(isShown("Golf/ball"));
    back();
    EXPECT_FALSE(isShown("HomeLayer/front/ball"));
}

TEST_F(GolfTest, AKillDuringTheCatchLeavesTheBat) {
    writeHuntSave();
    inOwnProcess([&] {
        resume();
        go(FRONT, {"right"});
        swingBat();
        wait(3);
        press("Golf/action_");
        wait(0.1);
        EXPECT_FALSE(isShown("Golf/ball")); // the catch is under way
    });
    resume();
    EXPECT_FALSE(isGet(ItemType::BONUS_BEER_STAND));
    EXPECT_TRUE(holds(ItemType::BAT));
}

} // namespace
