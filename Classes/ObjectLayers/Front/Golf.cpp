/*
 * Plays the shot on the green, with the club in the escape or the bat in the hunt. A swing starts
 * from a tap on the ball or from a request left by Bomb, which loadLayer() picks up. Both kinds
 * share swing(), which shows the strokes and launches the ball through action(). The club shot
 * frees the frozen bear for good, while the bat can be swung again until the bear is caught.
 */
#include "ObjectLayers/Front/Golf.h"

#include "Engine/Physics/Physics.h"
#include "Manager/SceneManager.h"
#include "ObjectLayers/Front/Bomb.h"
#include "ObjectLayers/Front/Flag.h"
#include "ObjectLayers/Front/FrontWall.h"
#include "ObjectLayers/Meter.h"

namespace {

// From the tap to the hit.
constexpr float SWING_SECONDS = 1;
// The standing bear is out from behind its drift when it is left of this.
constexpr float DRIFT_EDGE = 350;

// A ball flies straight up the screen, and shrinks to seem to fly away.
struct Flight {
    int bullet;
    Vec2 tee;
    // The shrink factor is applied up to 100 times: 0.98 leaves about 13% of the golf ball's size,
    // and 0.99 about 37% of the baseball's.
    float scale, shrinkPerStep, seconds;
};
constexpr Flight GOLF_BALL{
    .bullet = 2, .tee = {265, 110}, .scale = 1, .shrinkPerStep = 0.98f, .seconds = 1.8f};
constexpr Flight BASEBALL{
    .bullet = 1, .tee = {240, 110}, .scale = 0.63f, .shrinkPerStep = 0.99f, .seconds = 1.6f};
// Without damping the ball climbs for 670 / 500 = 1.34 seconds, by about 449 units, and has just
// begun to fall when it fades.
constexpr Vec2 LAUNCH_VELOCITY{0, 670}, GRAVITY{0, -500};

} // namespace

void Golf::setupObjects() {
    opens<Flag>(ObjectName::FLAG);
    opens<Meter>(ObjectName::OBJ, Meter::READS_1);
    onTap(ObjectName::BOMB, [this] {
        if (isSelected(ItemType::GOLF_CLUB))
            shot();
        else if (isSelected(ItemType::BAT))
            batAction();
        else
            showNextLayer(Bomb::create());
    });
    floatDecorations(front(), ObjectName::OBJ, 15, 80);
    setBonusGameItem(LocationType::BEER_STAND, widget(ObjectName::ACTION_));
}

// "bomb" is the golf ball. In the hunt it is the unseen hotspot of the baseball, "ball".
void Golf::loadLayer() {
    const bool teedUp = !isUse(isBonusStage() ? ItemType::BAT : ItemType::GOLF_CLUB);
    showIf(ObjectName::BOMB, teedUp);
    opaqueIf(ObjectName::BOMB, !isBonusStage());
    opaqueIf(ObjectName::BALL, isBonusStage() && teedUp);
    opaqueIf(ObjectName::ICE, isUse(ItemType::GOLF_CLUB));
    opaqueIf(ObjectName::BEER, FrontWall::isPoleHeld());

    // Comes last, so that the swing animates a ball already drawn on its tee. The exchange clears
    // the request, and a later load doesn't repeat the shot.
    if (std::exchange(shotRequested, false))
        isBonusStage() ? batAction() : shot();
}

void Golf::shot() {
    // Spans the whole sequence: the ball is gone at 1.2 seconds, and the freed bear fades in from
    // 3.7 to 5.7.
    ignoreInput(6);
    swing(numbered(1), numbered(2));
    playSoundAfter(3.3f, Sound::BOMB2);
    animate(ObjectName::BOMB, delay(SWING_SECONDS), fadeOut(0.2f), [this] {
        hide(ObjectName::BOMB);
        useUp(ItemType::GOLF_CLUB);
        for (Name freed : {ObjectName::ICE, ObjectName::BEER})
            animate(freed, delay(2.5f), fadeIn(2));
    });
}

void Golf::batAction() {
    const auto allowTaps = [this](bool allowed) {
        for (Name hotspot : {ObjectName::BOMB, ObjectName::FLAG})
            widget(hotspot)->setTouchEnabled(allowed);
    };
    // Taps on the ball and the flag are off for the five seconds of the swing, but the bear stays
    // tappable. A second swing would overlap the bear's relative moves.
    allowTaps(false);
    animate(ObjectName::BOMB, delay(5), [allowTaps] { allowTaps(true); });

    swing(numbered(ObjectName::ACTION_, 1), numbered(ObjectName::ACTION_, 2));
    animate(ObjectName::BALL, delay(SWING_SECONDS), fadeOut(0.5f), delay(3), fadeIn(0.2f));
    // The bear slides out by 2.7 seconds, waits until 4.0 and is back at 5.0, just as the taps
    // return.
    animate(ObjectName::ACTION_, delay(2.5f), moveBy(0.2f, {-100, 0}), delay(1.3f), moveBy(1, {100, 0}));
}

void Golf::swing(Name backswing, Name followThrough) {
    animate(backswing, flash(0.5f, 0.5f, 0.2f));
    animate(followThrough, delay(SWING_SECONDS), flash(0.2f, 0.5f, 0.5f));
    playSoundAfter(SWING_SECONDS, Sound::KNIFE);
    action();
}

void Golf::action() {
    after(SWING_SECONDS, [this] {
        // Captured by value below, because the actions go on after this callback has returned.
        const Flight flight = isBonusStage() ? BASEBALL : GOLF_BALL;
        Node* ball = node(numbered(ObjectName::BULLET, flight.bullet));
        // An earlier flight leaves the ball faded and shrunk, so each launch resets it.
        ball->setVisible(true);
        ball->setOpacity(255);
        ball->setScale(flight.scale);
        ball->setPosition(flight.tee);

        SceneManager::getInstance().setGravity(GRAVITY, 1);
        // Follows setScale(), since the body's radius is taken from the current scale. The zero
        // masks let the ball fly through everything.
        setupObejct(ball, 0, 0, 0);
        ball->getPhysicsBody()->velocity = LAUNCH_VELOCITY;

        const auto shrink = [ball, flight] { ball->setScale(ball->getScaleX() * flight.shrinkPerStep); };
        runAction(repeat(sequence(shrink, delay(0.02f)), 100));
        ball->runAction(sequence(rotateTo(flight.seconds, 1000), fadeOut(0.1f), [] {
            SceneManager::getInstance().setGravity({0, 0}, 1);
        }));
    });
}

void Golf::setupObejct(Node* ball, int category, int collision, int contact) {
    // A quarter of the scaled width: a picture 40 wide at scale 0.63 gives a radius of 6.3.
    const float radius = ball->getSize().width * 0.25f * ball->getScaleX();
    const auto body =
        Engine::PhysicsBody::circle(radius, {.density = 10, .restitution = 0.5f, .friction = 10});
    body->mass = 100;
    body->category = category;
    body->collisionMask = collision;
    body->contactMask = contact;
    ball->setPhysicsBody(body);
}

void Golf::setBonusGameItem(LocationType location, Widget* bear) {
    bear->setVisible(isHiding(location));
    setWidgetEvent(bear, [this, location, bear] {
        // Behind the drift the bear can't be caught, and the tap changes nothing.
        if (bear->getPosition().x >= DRIFT_EDGE)
            return;
        // With the ball and its hotspot gone, no new swing can start during the catch.
        hide(ObjectName::BALL);
        hide(ObjectName::BOMB);
        // The bat goes only once the bear is saved: without either, the hunt could not be finished.
        catchAnimal(location, bear, [] { useUp(ItemType::BAT); });
    });
}
