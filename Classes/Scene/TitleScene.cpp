/*
 * Builds the title and leads from it into the game. The constructor loads the layout, shows the
 * plain or the bonus title, and starts a chain: the cover FADE clears, showName() brings in the
 * name, and the cover is then made touchable. So the faded cover, not the name, takes the tap that
 * starts the game. sceneTransition() closes a white curtain before it changes the scene.
 */
#include "Scene/TitleScene.h"

#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Layer/FrameLayer.h"
#include "Layer/LineAt.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/Shorthand.h"
#include "Manager/SoundManager.h"
#include "Native/AdManager.h"
#include "Native/NativeLauncher.h"

namespace Name = Constants::TitleScene;
namespace Message = MessageConstants::FrameLayer;
using SceneType = SceneManager::SceneType;

TitleScene::TitleScene() {
    createButtons();
    showSnow();
    NativeLauncher::hideBanners();
    // Cleared on every visit, so that the first tap on the closing words of the next ending asks
    // for a review again.
    DataManager::getInstance().saveReviewFlg(false);
}

void TitleScene::createButtons() {
    const auto root = loadLayout(Name::NAME);
    addChild(root);
    nodes = NamedNodes(root);
    // The emitters are optional; a layout that lacks one is passed over.
    for (const int emitter : {1, 2, 3})
        if (auto* particles = root->findChild<ParticleSystem>(numbered(emitter)))
            particles->setRemoveWhenFinished(true);

    nodes.showIf(Name::TITLE_NAME, !isBonusStage());
    nodes.showIf(Name::CHALLENGE, isBonusStage());
    nodes.showIf(Name::TITLE_CHANGE, isBonusStage());
    fadeImages();
}

void TitleScene::fadeImages() {
    // Every title but the first arrives through a fade, and waits for its end.
    const float wait = SceneManager::currentScene ? SceneManager::FADE_SECONDS : 0;
    after(wait, [] { SoundManager::getInstance().play(Sound::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME); });

    setWidgetEvent(nodes.widget(Name::FADE), [this] {
        sceneTransition(SceneType::GAME);
        playSound(Sound::BOAT_WHISTLE, 0.7f);
    });
    // The cover has to be opaque before the chain below, or there would be nothing to fade out.
    nodes.opaqueIf(Name::FADE, true);
    nodes.animate(Name::FADE, delay(wait), fadeOut(2), [this] { showName(); });
}

void TitleScene::showName() {
    const auto inviteToFollow = [this] {
        if (!DataManager::getInstance().isShowLineAt())
            addChild(LineAt::create());
    };
    const auto awaitTap = [this] { nodes.widget(Name::FADE)->setTouchEnabled(true); };

    // Only one of the two is visible, but the plain name keeps the time either way.
    nodes.animate(Name::CHALLENGE, delay(1), fadeIn(2));
    // Counted from this call, the name is full at 3 s, the invitation is due at 3.2 s and a tap is
    // taken from 3.4 s, so the invitation is already up when the cover starts to listen.
    nodes.animate(Name::TITLE_NAME, delay(1), easeInOut(fadeIn(2)), delay(0.2f), inviteToFollow, delay(0.2f),
                  awaitTap);
}

void TitleScene::sceneTransition(SceneType type) {
    // Paired with the end call in the curtain's last step. Until then no second tap can start
    // another transition.
    GameManager::getInstance().beginIgnoringInteractionEvents();
    if (type == SceneType::GAME)
        SoundManager::getInstance().stopMusic(2.5f);

    const auto curtain = BaseLayer::create(Engine::WHITE);
    curtain->setOpacity(0);
    curtain->runAction(sequence(fadeIn(2), [type] {
        SceneManager::getInstance().sceneWithFade(type);
        GameManager::getInstance().endIgnoringInteractionEvents();
    }));
    addChild(curtain);
}

void TitleScene::setWidgetEvent(Widget* image, Callback callback) {
    onTouchEnd(image, std::move(callback));
}

void TitleScene::showFrameLayer() {
    ignoreInput(1);
    FrameLayer::ask(localized(Message::NEW_GAME, Message::EN_NEW_GAME), FrameLayer::fileName::WARNING,
                    [this] {
                        // The data is reset before the transition, so that the game scene is built
                        // from the fresh state.
                        ProgressManager::getInstance().resetAllData();
                        sceneTransition(SceneType::GAME);
                        AdManager::getInstance().hideNativeMovie();
                    });
}

void TitleScene::showImage(const char* file, bool hidden) {
    constexpr float FADE_SECONDS = 0.5f;
    const auto image = make<Widget>(file);
    image->setPosition(getSize().centre());
    image->setVisible(!hidden);
    image->setOpacity(0);
    image->setTouchEnabled(true);
    // The handler holds a plain pointer; a counted one, stored in the image's own handler, would
    // keep the image alive for ever.
    setWidgetEvent(image, [tapped = image.get()] {
        // Ignoring input for the length of the fade stops a second tap from starting another fade
        // and removal.
        ignoreInput(FADE_SECONDS);
        tapped->runAction(sequence(fadeOut(FADE_SECONDS), removeSelf()));
    });
    addChild(image);

    ignoreInput(FADE_SECONDS);
    image->runAction(fadeIn(FADE_SECONDS));
}

void TitleScene::fadeLabels() {
    nodes.animate(Name::TITLE_NAME, fadeIn(3));
}

void TitleScene::update(float) {
    constexpr float HEIGHT = Constants::Screen::HEIGHT;
    for (Node* image : {nodes.node(Name::TITLE), nodes.node(ObjectConstants::ObjectName::OBJ)}) {
        // The step is 5 per call, whatever the frame time. An image that would reach HEIGHT + 2 is
        // put at 2 - HEIGHT, which keeps the overshoot and so the spacing of the two.
        const float y = image->getPosition().y + 5;
        image->setPositionY(y < HEIGHT ? y : y - 2 * HEIGHT);
    }
}
