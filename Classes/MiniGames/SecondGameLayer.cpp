/*
 * Runs a game in which a turning field carries parts past a snowman, who jumps to catch them. The
 * cycle hangs on changeNextParts(): the end of the tutorial calls it first, then each catch does,
 * and it puts on the part just caught and offers the next or ends the game. partIndex is the
 * shared state, and one index means the same part in the field, in the bubble and on the snowman.
 * The turning is done in update(), which wear() halts for a while.
 */
#include "MiniGames/SecondGameLayer.h"

#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/Shorthand.h"

namespace {

namespace Message = MessageConstants::FrameLayer;

// In degrees a second, clockwise.
constexpr std::pair<const char*, float> TURNING[]{
    {ObjectName::SNOW, 40},
    {ObjectName::BOARD, 40},
    {ObjectName::SUN, 20},
    {ObjectName::ME, -120},
};
constexpr Vec2 JUMP{0, 120};
// How long the world stands still for the snowman to put a part on.
constexpr float DRESSING_SECONDS = 4;

} // namespace

// The base class loads the layout before the members are initialised, so node() and partsOf() can
// already be used for them.
SecondGameLayer::SecondGameLayer()
    : MiniGame({
          .layout = LAYER_NAME,
          .music = Sound::BGM_MINI_GAME_2,
          .condition = ConditionType::MINI_GAME_2_CLEARED,
          .englishTitle = Constants::ImageFileName::GAME_TITLE_EN_2,
          .englishPages = {Message::EN_GAME_2_1, Message::EN_GAME_2_2, Message::EN_GAME_2_3},
          .firstPageDelay = 1,
          .curtainLock = 3,
          .setupDelay = 1.2f,
          .applauseDelay = 3,
      }),
      snowman(node(ObjectName::ME)), fieldParts(partsOf(ObjectName::SNOW)),
      wantedParts(partsOf(ObjectName::FUKIDASHI)), wornParts(partsOf(ObjectName::ME)) {
    setupObejct(snowman, Category::ME, Collision::ME, Contact::ME);
}

SecondGameLayer::Parts SecondGameLayer::partsOf(Name parent) const {
    Parts parts;
    for (int index = 0; index < PART_COUNT; ++index)
        parts[index] = node(parent)->child(numbered(index + 1));
    return parts;
}

Ref<Engine::PhysicsBody> SecondGameLayer::makeBody(Size size, uint32_t) const {
    // Bodies are round whatever the category, and only the width counts.
    return Engine::PhysicsBody::circle(size.width / 2, MATERIAL);
}

// Runs from construction on, before play as well. The parts are children of the snow node, so its
// turning is what brings them round.
void SecondGameLayer::update(float seconds) {
    for (const auto& [name, speed] : TURNING)
        node(name)->setRotation(node(name)->getRotation() + speed * seconds);
}

void SecondGameLayer::start() {
    animate(
        ObjectName::BLACK, fadeIn(1), [this] { hideParts(); }, delay(0.5f), fadeOut(1),
        [this] {
            ignoreInput(2);
            startAnimation();
        });
}

void SecondGameLayer::hideParts() {
    for (int index = 0; index < PART_COUNT; ++index) {
        wornParts[index]->setOpacity(0);
        fieldParts[index]->setOpacity(0);
    }
}

void SecondGameLayer::finishTutorial() {
    MiniGame::finishTutorial();
    // The bubble waits a second, until the curtain has closed.
    animate(ObjectName::FUKIDASHI, delay(1), fadeIn(1));
    changeNextParts();
}

void SecondGameLayer::setup() {
    GameManager::getInstance().beginIgnoringInteractionEvents(); // ended by the curtain's lock
    hideParts();
    running = true;
}

void SecondGameLayer::touch(Vec2) {
    if (!isInPlay())
        return;
    // Exactly the length of the jump, 0.3 + 0.1 + 0.4 seconds. Since the moves are relative, an
    // overlapping jump would start from the air.
    ignoreInput(0.8f);
    snowman->runAction(sequence(moveBy(0.3f, JUMP), delay(0.1f), moveBy(0.4f, -JUMP)));
}

bool SecondGameLayer::onContactBegin(Engine::PhysicsContact& contact) {
    // Null when the contact involves no part; otherwise the body of the part he touched.
    if (Engine::PhysicsBody* caught = contact.withCategory(Category::ENEMY)) {
        caught->category = 0; // he may pass it again as he comes down
        caught->getNode()->runAction(sequence(fadeOut(0.5f), removeSelf()));
        changeNextParts();
    }
    return false;
}

void SecondGameLayer::changeNextParts() {
    ++partIndex;
    blockTouches(DRESSING_SECONDS);
    // At index 0 nothing has been caught, so a part is only offered. At 1 the snowman puts on part
    // 0 while part 1 is offered.
    if (partIndex > 0)
        wear(wornParts[partIndex - 1]);
    if (partIndex == PART_COUNT)
        clearAnimation();
    else
        offerPart();
}

void SecondGameLayer::wear(Node* part) {
    part->runAction(sequence(delay(1), fadeIn(1)));
    snowman->runAction(sequence(delay(0.5f), rotateTo(0.5f, 0)));
    // He has to stand upright for the new part; with updates running, the turning would work
    // against rotateTo().
    unscheduleUpdate();
    after(DRESSING_SECONDS, [this] { scheduleUpdate(); });
}

void SecondGameLayer::offerPart() {
    // The whole bubble fades out, then only the wanted part returns: at index 1, the second goes
    // to 255 and the others to 0.
    for (int index = 0; index < PART_COUNT; ++index)
        wantedParts[index]->runAction(
            sequence(delay(2), fadeOut(1), fadeTo(1, index == partIndex ? 255 : 0)));
    Node* part = fieldParts[partIndex];
    // Only the offered part gets a body, so no other can be caught, and it gets it late, while the
    // world is still halted after a catch.
    after(2, [this, part] { setupObejct(part, Category::ENEMY, Collision::ENEMY, Contact::ENEMY); });
    part->runAction(sequence(delay(3), fadeIn(1)));
}

void SecondGameLayer::clearAnimation() {
    MiniGame::clearAnimation();
    animate(ObjectName::FUKIDASHI, fadeOut(1));
    // Outlasts the 3 + 2 + 4 seconds that the base class takes before it closes the game.
    blockTouches(9.5f);
}
