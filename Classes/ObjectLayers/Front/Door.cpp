/*
 * Takes the exit through its stages: pickel() breaks the ice and uncovers the lock, a load after
 * the code is solved runs unlock(), and a tap on the open door runs escape(). The stages are kept
 * as conditions, from which loadLayer() rebuilds the picture.
 */
#include "ObjectLayers/Front/Door.h"

#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Native/NativeLauncher.h"
#include "ObjectLayers/Front/DoorInput.h"

void Door::setupObjects() {
    opens<DoorInput>(ObjectName::INPUT);
    onUse(widget(ObjectName::OBJ), {ItemType::PICKEL}, [this] {
        // Once the ice has begun to fade, another blow is ignored.
        if (isOpaque(ObjectName::OBJ))
            pickel();
    });
    setupDoor();
}

void Door::setupDoor() {
    // The first tap on a door that is not opaque swings it open, and the next one leaves. In the
    // hunt the door opens but takes no more taps, so the escape can't start.
    onTap(ObjectName::OPEN, [this] {
        if (isOpaque(ObjectName::OPEN) && !isBonusStage()) {
            escape();
            return;
        }
        playSound(Sound::DOOR_OPEN);
        ignoreInput(0.2f);
        opaqueIf(ObjectName::OPEN, true);
        widget(ObjectName::OPEN)->setTouchEnabled(!isBonusStage());
    });
}

void Door::loadLayer() {
    const bool frozen = !isComplate(ConditionType::DOOR_ICE_BROKEN);
    const bool solved = isComplate(DoorInput::CONDITION);
    const bool unlocked = isComplate(ConditionType::DOOR_UNLOCK_SHOWN);
    opaqueIf(ObjectName::OBJ, frozen);
    widget(ObjectName::OBJ)->setTouchEnabled(frozen);
    showIf(ObjectName::INPUT, !frozen && !unlocked);
    showIf(ObjectName::OPEN, solved);

    DoorInput::drawOn(*this);

    if (solved && !unlocked)
        unlock();
}

void Door::pickel() {
    // Covers the one-second fade of the ice.
    ignoreInput(1);
    playSoundAfter(0.5f, Sound::BREAK_GLASS);
    complate(ConditionType::DOOR_ICE_BROKEN);
    // The pick is kept until both this ice and the mammoth's are broken.
    if (isComplate(ConditionType::MAMMOTH_ICE_BROKEN))
        useUp(ItemType::PICKEL);
    animate(ObjectName::OBJ, fadeOut(1));
    reveal(ObjectName::INPUT);
}

void Door::unlock() {
    blockTouches(3);
    complate(ConditionType::DOOR_UNLOCK_SHOWN);
    hide(ObjectName::INPUT);
    after(1, [] { playSound(Sound::DOOR_OPEN_OLD); });
    animate(ObjectName::OPEN, delay(1), fadeIn(2));
}

// The player walks into the daylight.
void Door::escape() {
    // Held until the glare is complete and the scene change has been asked for, so that no tap can
    // interrupt the way out.
    GameManager::getInstance().beginIgnoringInteractionEvents();
    NativeLauncher::hideBanners();
    SoundManager::getInstance().stopMusic(5);
    front()->runAction(scaleTo(5, 2.5f));

    const auto glare = BaseLayer::create(Engine::WHITE);
    glare->setOpacity(0);
    // One second of delay and four of fading make five, the same as the zoom and the music's fade.
    glare->runAction(sequence(delay(1), fadeIn(4), [] {
        SceneManager::getInstance().sceneWithFade(SceneManager::SceneType::CLEAR);
        GameManager::getInstance().endIgnoringInteractionEvents();
    }));
    SceneManager::addOverlay(glare);
}
