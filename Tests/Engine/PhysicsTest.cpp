/*
 * Lets balls meet in a physics world and checks velocities, positions and the number of contacts
 * told. The fixture counts contacts in a shared field, which tests with several rounds read and
 * reset in one go. Those rounds hang their bodies under a parent node of their own, so that
 * removing it clears the world for the next.
 */
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

class Physics : public EngineTest {
protected:
    Physics() {
        scene->getPhysicsWorld().onContactBegin = [this](PhysicsContact&) { return ++contacts; };
    }

    Node* ball(Node* parent, Vec2 position, bool dynamic, uint32_t collision, uint32_t contact) {
        Node* node = add<Node>(parent);
        node->setPosition(position);
        const auto body = PhysicsBody::circle(10, {.density = 1, .restitution = 1.2f});
        body->dynamic = dynamic;
        body->collisionMask = collision;
        body->contactMask = contact;
        node->setPhysicsBody(body);
        return node;
    }

    int contacts = 0;
};

} // namespace

TEST_F(Physics, CollidingAndReportingEachNeedBothMasks) {
    const struct {
        uint32_t collision, contact;
        bool bounces, reports;
    } CASES[] = {{1, 1, true, true}, {1, 0, true, false}, {0, 1, false, true}, {0, 0, false, false}};
    for (const auto& [collision, contact, bounces, reports] : CASES) {
        Node* table = add<Node>(scene);
        // The case's masks go to this ball and the stone's are 1, so a zero on one side is enough
        // to prevent the bounce or the report.
        ball(table, {100, 0}, false, collision, contact);
        Node* stone = ball(table, {0, 0}, true, 1, 1);
        stone->getPhysicsBody()->velocity = {300, 0};
        // A restitution above 1 would send the stone back faster than it came; the limit holds it
        // to 300.
        stone->getPhysicsBody()->velocityLimit = 300;
        frames(60);
        EXPECT_NEAR(stone->getPhysicsBody()->velocity.x, bounces ? -300 : 300, 0.1);
        // true counts as 1, so the contact must be told exactly once.
        EXPECT_EQ(std::exchange(contacts, 0), reports);
        table->removeFromParent(); // a body left behind would spoil the next case
    }
}

TEST_F(Physics, FastBodiesFlyAtFullSpeedInTheirParentsSpace) {
    Node* table = add<Node>(scene);
    table->setScale(2);
    Node* shot = ball(table, {0, 0}, true, 0, 0);
    shot->getPhysicsBody()->velocity = {1800, 0};
    scene->getPhysicsWorld().gravity = {0, -1000};
    frames(60);
    // The velocity is in the world's units and the parent is scaled by 2, so 1800 become 900 here.
    // A fall of 500 becomes 250 likewise.
    EXPECT_NEAR(shot->getPosition().x, 900, 0.5);
    EXPECT_NEAR(shot->getPosition().y, -250, 3);
}

TEST_F(Physics, BodiesFollowATurningParentAndMayChangeInsideACallback) {
    Node* wheel = add<Node>(scene);
    Node* part = ball(wheel, {0, 100}, true, 1, 1);
    Node* catcher = ball(scene, {100, 0}, true, 1, 1);
    scene->getPhysicsWorld().onContactBegin = [&](PhysicsContact&) {
        // Changing both bodies amid their own contact must neither tell it again nor push either
        // node.
        part->getPhysicsBody()->category = 0;
        catcher->setPhysicsBody(PhysicsBody::box({5, 5}, {}));
        return ++contacts;
    };
    wheel->runAction(rotateBy(1, 180));
    frames(60);
    EXPECT_EQ(contacts, 1);
    EXPECT_EQ(part->getPosition(), (Vec2{0, 100}));
    EXPECT_EQ(catcher->getPosition(), (Vec2{100, 0}));
}

// A slow device's frame is as far as the short frames that it stands for: the stone does not pass through.
TEST_F(Physics, ALongFrameRunsAsFarAsShortFramesWouldAndMissesNoContact) {
    std::vector<std::pair<Vec2, Vec2>> ends;
    for (const bool slow : {false, true}) {
        Node* table = add<Node>(scene);
        ball(table, {100, 0}, false, 1, 1);
        Node* stone = ball(table, {0, 0}, true, 1, 1);
        stone->getPhysicsBody()->velocity = {600, 0};
        stone->getPhysicsBody()->velocityLimit = 600;
        // Both ways last 0.6 seconds. A single step of 0.2 covers 120 units, more than the 100 to
        // the other ball's centre.
        for (int frame = 0; frame < 3; ++frame)
            slow ? director.step(0.2) : frames(12);
        ends.emplace_back(stone->getPosition(), stone->getPhysicsBody()->velocity);
        EXPECT_EQ(std::exchange(contacts, 0), 1) << slow;
        table->removeFromParent();
    }
    EXPECT_NEAR(ends[1].first.x, ends[0].first.x, 0.5);
    EXPECT_NEAR(ends[1].second.x, -600, 0.1);
    EXPECT_LT(ends[1].first.x, 0);
}
