/*
 * Drives the coin machine, the advert panel and the ball thrower inside a running game. SetUp
 * starts the game, and the tests then add layers or nodes to its scene and check views, host calls
 * or physics. The thrower is a singleton that is handed its ball, gauge and arrow, and its touch
 * methods are called directly, so a blocked screen does not stop them.
 */
#include "Constants/Publisher.h"
#include "Engine/Physics/Physics.h"
#include "Manager/SceneManager.h"
#include "MiniGames/CoinInsertLayer.h"
#include "MiniGames/GameAdLayer.h"
#include "MiniGames/GameMachineLayer.h"
#include "MiniGames/PowerManager.h"
#include "Scene/GameScene.h"
#include "Tests/Support/GameTest.h"

// Nothing in play creates these, so the tests put them on the game scene themselves.
namespace {

class DeviceLayers : public GameTest {
protected:
    void SetUp() override { start(); }
    static GameScene* scene() { return SceneManager::getGameScene(); }
};

TEST_F(DeviceLayers, TheMachineAndItsCoinSlotComeAndGoAsViews) {
    scene()->addObjectLayer(GameMachineLayer::create());
    settle();
    const auto slot = CoinInsertLayer::create();
    scene()->addObjectLayer(slot);
    // Read before any frame has passed: the front starts almost without width and opens to 640 as
    // the view settles.
    EXPECT_LT(node("CoinInsertLayer/front").getWorldBox().width, 10);
    settle();
    EXPECT_EQ(node("CoinInsertLayer/front").getWorldBox(), (Rect{0, 200, 640, 736}));

    slot->close();
    wait(1.2);
    EXPECT_EQ(topView(), "GameMachineLayer");
    back();
    EXPECT_EQ(topView(), "HomeLayer");
}

TEST_F(DeviceLayers, TheAdvertPanelOpensTheLinkOfTheTappedGame) {
    scene()->addChild(GameAdLayer::create());
    wait(0.5);
    EXPECT_EQ(node<Text>("GameAdLayer/label").getText(), "Do you play again?");
    for (int tag = 0; tag < 4; ++tag) {
        // Calls from the game before are dropped first, or the search below would find the old
        // link again.
        takeCalls();
        press("GameAdLayer/#" + std::to_string(tag));
        const auto calls = takeCalls().host;
        const auto link = std::ranges::find(calls, "jumpUrl", &Engine::HostCall::method);
        ASSERT_NE(link, calls.end());
        EXPECT_EQ(std::get<std::string>(link->arguments.at(0)), Publisher::OTHER_GAMES[tag]);
    }
}

TEST_F(DeviceLayers, ThePowerManagerThrowsOnceAndOnlyOnAFirmPull) {
    auto& thrower = PowerManager::getInstance();
    const auto ball = make<Node>();
    const auto body = Engine::PhysicsBody::circle(10, {});
    ball->setPhysicsBody(body);
    scene()->addChild(ball);
    thrower.setBall(ball);
    thrower.setBallPosition({-50, 5000});
    // The position is held to the screen: -50 becomes 0 and 5000 becomes 1136.
    EXPECT_EQ(ball->getPosition(), (Vec2{0, 1136}));

    struct Throw {
        Vec2 pull, velocity;
        float cover;
    };
    // The middle row shows the plain rule, five times the pull. The last would be {-2000, 200} by
    // that rule. The first row has to stay first, because the body keeps its velocity from one row
    // to the next.
    constexpr Throw THROWS[]{
        {{30, 30}, {0, 0}, 1}, // taken back
        {{50, 100}, {250, 500}, 0.5f},
        {{-400, 40}, {-1350, 150}, 0}, // capped, and weakened for overreaching
    };
    for (const auto& [pull, velocity, cover] : THROWS) {
        const auto stage = make<Node>();
        thrower.createPowerGauge(stage);
        thrower.createArrow(stage);
        // The children are found by position, so the gauge must be created before the arrow.
        const Node &gauge = *stage->getChildren()[0], &arrow = *stage->getChildren()[1];
        const auto pullBack = [&](Vec2 by) {
            thrower.touch({0, 0});
            thrower.touchMoved(-by);
            thrower.touchEnded(-by);
        };

        pullBack(pull);
        const bool thrown = velocity != Vec2{};
        if (thrown)
            pullBack({90, 90});
        EXPECT_EQ(body->velocity, velocity);
        EXPECT_FLOAT_EQ(gauge.getChildren()[0]->getScaleY(), cover);
        EXPECT_EQ(arrow.isVisible(), thrown);
        EXPECT_FLOAT_EQ(arrow.getRotation(), -pull.angle());
        EXPECT_EQ(state().blocked, thrown);
    }
    wait(1);
    // Gravity takes 980 off in a second, so the 150 of the last throw becomes about -830.
    EXPECT_NEAR(body->velocity.y, 150 - 980, 10);
}

} // namespace
