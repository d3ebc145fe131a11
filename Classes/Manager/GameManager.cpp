/*
 * Puts touch blockers on the current scene, takes them off and answers whether input is held off.
 * A timed blocker removes itself, while the shared one is kept in sharedBlocker from begin to end.
 * The calls meant for the game scene do nothing when there is none.
 */
#include "Manager/GameManager.h"

#include "Common/Language.h"
#include "Constants/Constants.h"
#include "Engine/Scene/Director.h"
#include "Layer/TutorialLayer.h"
#include "Manager/SceneManager.h"
#include "Scene/GameScene.h"

#include <algorithm>

namespace {

// A type of its own, so that hasBlocker can tell blockers from the other children of a scene.
class TouchBlocker : public BaseLayer {
public:
    TouchBlocker() {
        setSize({2000, 2000});
        setPositionX(-500);
        setGlobalZ(Constants::ZOrder::BLOCKER);
    }
};

Ref<BaseLayer> addBlocker() {
    auto blocker = make<TouchBlocker>();
    SceneManager::addOverlay(blocker, Constants::ZOrder::BLOCKER);
    return blocker;
}

// Only direct children are looked at; a blocker nested deeper would not count.
bool hasBlocker(const Node& scene) {
    return std::ranges::any_of(
        scene.getChildren(), [](const Ref<Node>& child) { return dynamic_cast<TouchBlocker*>(child.get()); });
}

} // namespace

void GameManager::createTouchBlockLayer(float seconds) {
    addBlocker()->runAction(sequence(delay(seconds), removeSelf()));
}

void GameManager::beginIgnoringInteractionEvents() {
    // One that was left behind on an earlier scene blocks nothing here.
    if (!sharedBlocker || sharedBlocker->getParent() != SceneManager::currentScene)
        sharedBlocker = addBlocker();
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
    beginIgnoringInteractionEvents();
    SceneManager::after(seconds, [this] { endIgnoringInteractionEvents(); });
}

void GameManager::endIgnoringInteractionEvents() {
    // The member is emptied before the removal, so a second end finds null and does nothing. The
    // local reference keeps the layer alive until it is off the scene.
    if (const auto blocker = std::exchange(sharedBlocker, nullptr))
        blocker->removeFromParent();
}

bool GameManager::isInputBlocked() const {
    return isTouch || Engine::Director::get().isSwitching() ||
           (SceneManager::currentScene && hasBlocker(*SceneManager::currentScene));
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (auto* scene = SceneManager::getGameScene())
        scene->setTouchBlockEnabled(enabled);
}

void GameManager::showTutorialLayer() {
    SceneManager::addOverlay(TutorialLayer::create());
}

void GameManager::showParticle() {
    if (auto* scene = SceneManager::getGameScene())
        scene->showParticle();
}

void GameManager::hiddenParticle() {
    if (auto* scene = SceneManager::getGameScene())
        scene->hiddenParticle();
}

const char* GameManager::getFontName() const {
    return localized(Constants::Font::JAPANESE, Constants::Font::OTHER);
}
