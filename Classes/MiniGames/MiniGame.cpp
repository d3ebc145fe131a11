/*
 * Runs the course that both games share. The start button leads to the derived game's start(),
 * which must lead to startAnimation(); that shows the first tutorial page, and taps on the black
 * widget turn the rest. The last page draws the curtain and calls setup(), where play begins. A
 * win goes through clearAnimation() to close(), which records the condition and leaves. Each step
 * is started by a timer or by the end of an animation, so the delays in the script have to fit
 * each other.
 */
#include "MiniGames/MiniGame.h"

#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/RoomView.h"

namespace {

constexpr int ON_TOP = 100;

} // namespace

MiniGame::MiniGame(const Script& own)
    : BaseLayer(Engine::WHITE), NamedNodes(loadLayout(own.layout).get()), script(own) {
    SoundManager::getInstance().changeBackGroundMusic(script.music, SoundManager::BGM_MINI_GAME_VOLUME);
    // Without gravity, bodies stay where the layout has them until something moves them.
    SceneManager::getInstance().setGravity({0, 0}, 1);

    panel()->setOpacity(0);
    panel()->runAction(fadeIn(0.2f));
    addChild(panel());
    // The nodes are numbered from 1 and the vector from 0, so page 0 is the node with number 1.
    for (int number = 1; number <= PAGE_COUNT; ++number)
        pages.push_back(node(numbered(ObjectName::TUTORIAL_, number)));
    scheduleUpdate();
    setupButtons();
}

// build() calls this on the finished object, since a virtual call from this constructor would not
// reach a derived game's override. It is skipped in Japanese, which leaves the layout's own texts
// standing.
void MiniGame::localize() {
    for (int index = 0; index < PAGE_COUNT; ++index) {
        auto* label = pages[index]->child<Text>(ObjectName::LABEL);
        label->setText(script.englishPages[index]);
        label->setFontName(GameManager::getInstance().getFontName());
        label->setScale(0.9f);
    }
    widget(ObjectName::TITLE)->loadPicture(script.englishTitle);
}

void MiniGame::setupButtons() {
    setWidgetEvent(widget(ObjectName::START), [this] {
        // Switched off first, so that a second tap cannot call start() again while the button
        // fades.
        widget(ObjectName::START)->setTouchEnabled(false);
        ignoreInput(2);
        playSound(Sound::GAME_PUSH, 0.7f);
        animate(ObjectName::TITLE, fadeOut(1));
        animate(ObjectName::START, fadeOut(1));
        start();
    });
    setWidgetEvent(widget(ObjectName::BLACK), [this] { tutorial(); });
}

void MiniGame::startAnimation() {
    after(script.firstPageDelay, [this] {
        // Called here to make the black widget touchable. As long as the first page is not yet
        // fully opaque, the call turns nothing.
        tutorial();
        hide(ObjectName::TITLE);
        pages.front()->runAction(fadeIn(1));
        animate(ObjectName::FRAME, fadeIn(1));
    });
}

void MiniGame::tutorial() {
    widget(ObjectName::BLACK)->setTouchEnabled(true);
    // The count is tested first because pages[PAGE_COUNT] would be out of range. The opacity test
    // drops taps made while a page is still fading in or out.
    if (page == PAGE_COUNT || pages[page]->getOpacity() != 255)
        return;
    pages[page]->setOpacity(254); // or a second tap within the frame would turn two pages
    pages[page]->runAction(sequence(fadeOut(1), [this] {
        // The number advances only when the old page is gone: the taps on pages 0 and 1 bring up
        // the next one, and the tap on page 2 makes it 3 and ends the tutorial.
        if (++page == PAGE_COUNT)
            finishTutorial();
        else
            pages[page]->runAction(sequence(delay(0.5f), fadeIn(1)));
    }));
}

void MiniGame::finishTutorial() {
    runAction(fadeOut(0.5f));
    animate(ObjectName::FRAME, fadeOut(1));
    ignoreInput(script.curtainLock);

    Widget* curtain = widget(ObjectName::BLACK);
    curtain->setTouchEnabled(false);
    // Lifted above the other nodes, so that setup() can rearrange them unseen. The script's
    // setupDelay should therefore fall while the curtain is opaque.
    curtain->setLocalZ(ON_TOP);
    curtain->runAction(flash(1, 0.5f, 1));
    after(script.setupDelay, [this] { setup(); });
}

void MiniGame::clearAnimation() {
    // Turns isInPlay() false at once, although running stays true, so the game takes no more moves
    // during the ending.
    cleared = true;
    playSoundAfter(script.applauseDelay, Sound::CLAP);
    // With an applause delay of 3 seconds, close() comes after 3 + 2 + 4 = 9 seconds.
    animate(ObjectName::CLEAR, delay(script.applauseDelay), fadeIn(2), delay(4), [this] { close(); });
}

void MiniGame::close() {
    // The first win is followed by its reveal.
    blockTouches(isComplate(script.condition) ? 0.2f : 1);
    GameManager::getInstance().endIgnoringInteractionEvents();
    complate(script.condition);
    ObjectLayer::leave();
}

// The shape comes from the derived game's makeBody(). That works even from the derived
// constructor, because the object already has that type by then.
void MiniGame::setupObejct(Node* piece, uint32_t category, uint32_t collisionMask, uint32_t contactMask) {
    const auto body = makeBody(piece->getSize(), category);
    body->mass = 50;
    body->category = category;
    body->collisionMask = collisionMask;
    body->contactMask = contactMask;
    body->velocityLimit = 300;
    piece->setPhysicsBody(body);
}

void MiniGame::showParticle(Vec2 position) {
    playSound(Sound::COLLISION, 0.7f);
    // The position is captured by value, as the stars appear a tenth of a second after the hit.
    // They remove themselves 2 seconds later.
    after(0.1f, [this, position] {
        const auto stars = make<ParticleSystem>(Constants::Particle::STAR);
        stars->setPosition(position);
        stars->setScale(0.5f);
        stars->runAction(sequence(delay(2), removeSelf()));
        addChild(stars, ON_TOP);
    });
}
