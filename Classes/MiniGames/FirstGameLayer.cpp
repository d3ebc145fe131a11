/*
 * Runs a game of shots in which a stone bounces between boards, targets and a brush the player
 * steers. A touch winds the brush up and launches the stone; from then on, touches and drags move
 * the brush, the contact handlers count hits and correct the stone's speed, and update watches for
 * a lost or stalled stone and calls reset for the next shot. The flags windingUp and launched keep
 * these phases apart. Hits on the targets carry over from shot to shot until all are broken, which
 * ends the game.
 */
#include "MiniGames/FirstGameLayer.h"

#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Engine/Core/Random.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"
#include "ObjectLayers/Animations.h"

#include <algorithm>

namespace {

namespace Message = MessageConstants::FrameLayer;
using Engine::PhysicsBody;

constexpr int TARGET_COUNT = 5, BOARD_COUNT = 3, HITS_TO_BREAK = 3;
constexpr Vec2 TEE{320, 150};
constexpr float BRUSH_Y = 50;
// Only a finger below this height of the screen steers the brush.
constexpr float STEERING_TOP = 400;
// In points a second: up the rink and across it after a shot, and what counts as slow and as flat.
constexpr float SHOT_SPEED = 300, SHOT_DRIFT = 100, SLOW = 50, FLAT = 20;
constexpr auto CUB_PICTURE = "game_polar.png";

// Keeps the size and draws the sign at random, so 100 becomes 100 or -100.
float eitherSign(float value) {
    return Engine::Random::below(2) ? value : -value;
}

} // namespace

FirstGameLayer::FirstGameLayer()
    : MiniGame({
          .layout = LAYER_NAME,
          .music = Sound::BGM_MINI_GAME_1,
          .condition = ConditionType::MINI_GAME_1_CLEARED,
          .englishTitle = Constants::ImageFileName::GAME_TITLE_EN_1,
          .englishPages = {Message::EN_GAME_1_1, Message::EN_GAME_1_2, Message::EN_GAME_1_3},
          .firstPageDelay = 0.6f,
          .curtainLock = 2,
          .setupDelay = 1,
          .applauseDelay = 2,
      }),
      stone(node(ObjectName::BALL)), brush(node(ObjectName::ME)), prompt(node<Text>(ObjectName::MESSAGE)) {
    for (int number = 1; number <= TARGET_COUNT; ++number)
        setupObejct(targets.emplace_back(widget(numbered(number))), Category::Enemy, Collision::Enemy,
                    Contact::Enemy);
    setupObejct(brush, Category::Me, Collision::Me, Contact::Me);
    setupObejct(stone, Category::Ball, Collision::Ball, Contact::Ball);
    for (int number = 1; number <= BOARD_COUNT; ++number)
        setupObejct(node(numbered(ObjectName::BLOCK, number)), Category::Block, Collision::Block,
                    Contact::Block);
}

Ref<PhysicsBody> FirstGameLayer::makeBody(Size size, uint32_t category) const {
    // A circle takes its radius from the height alone: a node 80 high gets a radius of 40,
    // whatever its width.
    auto body = category == Category::Block ? PhysicsBody::box(size, MATERIAL)
                                            : PhysicsBody::circle(size.height / 2, MATERIAL);
    // Only the stone is moved by the physics. Targets and boards stay put when struck, and the
    // brush goes where actions and touches place it.
    body->dynamic = category == Category::Ball;
    return body;
}

void FirstGameLayer::localize() {
    MiniGame::localize();
    prompt->setText(MESSAGE_EN);
    prompt->setFontName(GameManager::getInstance().getFontName());
}

void FirstGameLayer::start() {
    hide(ObjectName::SCORE);
    startAnimation();
}

void FirstGameLayer::setup() {
    reveal(ObjectName::SCORE);
    reset();
    // Without gravity the stone keeps the course that the shot and its bounces give it, instead of
    // falling back down the screen.
    SceneManager::getInstance().setGravity({0, 0}, 1);
    after(0.5f, [] { GameManager::getInstance().endIgnoringInteractionEvents(); });
    running = true;
}

void FirstGameLayer::reset() {
    stone->setPosition(TEE);
    setupObejct(stone, Category::Ball, Collision::Ball, Contact::Ball); // a new body neither moves nor spins
    // A glide begun by the last touch would otherwise carry the brush away from its starting
    // place.
    brush->stopAllActions();
    brush->setPosition({TEE.x, BRUSH_Y});
    launched = false;
    slowSeconds = 0;
    prompt->runAction(repeatForever(pulse(1)));
}

void FirstGameLayer::touch(Vec2 point) {
    // While the stone is rolling, a touch at height 300 slides the brush there sideways, and one
    // at 500 does nothing. Before the launch the height does not matter: any touch shoots.
    if (steersBrush(point))
        brush->runAction(moveTo(0.1f, {point.x, BRUSH_Y}));
    else if (isInPlay() && !launched && !windingUp)
        shoot();
}

void FirstGameLayer::touchMoved(Vec2 point) {
    if (!steersBrush(point))
        return;
    // Ends the glide that touch began, which would otherwise go on pulling the brush towards the
    // point first touched.
    brush->stopAllActions();
    brush->setPosition({point.x, BRUSH_Y});
}

bool FirstGameLayer::steersBrush(Vec2 point) const {
    return isInPlay() && launched && point.y < STEERING_TOP;
}

void FirstGameLayer::shoot() {
    windingUp = true; // an older timer may lift the shared lock early
    ignoreInput(0.7f);
    prompt->stopAllActions();
    prompt->runAction(fadeOut(0.5f));
    // The brush dips and returns in 0.7 seconds, as long as the input lock. The stone gets its
    // speed only at the end, and launched is set with it, so that update does not take the waiting
    // stone for a stalled one.
    brush->runAction(sequence(moveBy(0.5f, {0, -50}), moveBy(0.2f, {0, 50}), [this] {
        stoneVelocity() = {eitherSign(SHOT_DRIFT), SHOT_SPEED};
        windingUp = false;
        launched = true;
    }));
}

void FirstGameLayer::update(float seconds) {
    checkClear();
    if (!isInPlay() || !launched)
        return;
    const Vec2 velocity = stoneVelocity();
    const bool slow = std::abs(velocity.x) < SLOW && std::abs(velocity.y) < SLOW;
    // Only unbroken slowness counts, as one faster frame starts the sum again. A stone at (40, 30)
    // goes back to the tee after more than a second, while one at (60, 0) is not slow.
    slowSeconds = slow ? slowSeconds + seconds : 0;
    if (stone->getPosition().y < 0 || slowSeconds > 1)
        reset();
}

bool FirstGameLayer::onContactBegin(Engine::PhysicsContact& contact) {
    PhysicsBody* struck = contact.withCategory(Category::Enemy);
    if (!struck)
        return true;
    showParticle(stone->getPosition());

    Widget* target = widget(struck->getNode()->getName());
    // From a tag of 0, the first hit shows crack 1, the second shows crack 2, and the third breaks
    // the target.
    const int hits = target->getTag() + 1;
    target->setTag(hits);
    if (hits == HITS_TO_BREAK) {
        // The body no longer carries the Enemy category, so a later touch is not counted as a
        // fourth hit, which would look for a crack numbered 4.
        struck->category = 0;
        changeTexture(target);
    } else {
        target->child(numbered(hits))->setVisible(true);
    }
    return true;
}

void FirstGameLayer::onContactPostSolve(Engine::PhysicsContact& contact) {
    // A reference into the stone's body: what is written here, after the collision is solved,
    // replaces the speed that the bounce left. Leaving a board at (90, 5), the stone gets a
    // vertical speed of 90 or -90. The brush sends it up at full shot speed however slowly it
    // arrived, and leaves its sideways speed alone.
    Vec2& velocity = stoneVelocity();
    // A stone that crosses the rink flat would go from board to board for ever.
    if (contact.withCategory(Category::Block) && std::abs(velocity.y) < FLAT)
        velocity.y = eitherSign(velocity.x);
    if (contact.withCategory(Category::Me))
        velocity.y = SHOT_SPEED;
}

void FirstGameLayer::changeTexture(Widget* target) {
    for (int crack = 1; crack < HITS_TO_BREAK; ++crack)
        target->child(numbered(crack))->runAction(fadeOut(0.5f));
    // The win comes as the last target turns transparent, while its cub is still to wave: the closing
    // picture waits long enough to show it. The rest of the frame goes to the cub's fade, so the moment is
    // judged here rather than by the next update.
    target->runAction(sequence(
        fadeOut(0.5f),
        [this, target] {
            // The picture is swapped while the target is fully transparent, so the change is not
            // seen.
            target->loadPicture(CUB_PICTURE);
            checkClear();
        },
        flash(0.5f, 1, 0.5f), delay(0.5f)));
}

void FirstGameLayer::checkClear() {
    // Asked both here from update and from changeTexture. If an earlier cub is still showing when
    // the last target empties, the check there fails, and a later update finds the win.
    if (isInPlay() && isClear())
        clearAnimation();
}

bool FirstGameLayer::isClear() const {
    return std::ranges::all_of(targets, [](const Widget* target) { return target->getOpacity() == 0; });
}

void FirstGameLayer::clearAnimation() {
    MiniGame::clearAnimation();
    ignoreInput(12.5f);
    // With updates stopped, the stone is no longer sent back to the tee behind the closing
    // animation.
    unscheduleUpdate();
}
