/*
 * Builds a content scene, wraps it in an engine scene whose physics world reports its contacts
 * here, and passes those contacts on to the game scene's top layer. Building records the content
 * and its wrapper in raw pointers that own nothing, and overlays, timers and gravity settings act
 * through them. The pointers are cleared by forget once the scene they name reports its end.
 */
#include "Manager/SceneManager.h"

#include "Common/Check.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Director.h"
#include "Scene/ClearScene.h"
#include "Scene/CreditScene.h"
#include "Scene/GameScene.h"
#include "Scene/SplashScene.h"
#include "Scene/TitleScene.h"

namespace {

using SceneType = SceneManager::SceneType;

Ref<Brisel::Scene> createContent(SceneType type) {
    switch (type) {
    case SceneType::TITLE:
        return TitleScene::create();
    case SceneType::GAME:
        return GameScene::create();
    case SceneType::CLEAR:
        return ClearScene::create();
    case SceneType::CREDIT:
        return CreditScene::create();
    case SceneType::SPLASH:
        return SplashScene::create();
    default:
        return nullptr;
    }
}

ObjectLayer* topView() {
    const GameScene* scene = SceneManager::getGameScene();
    return scene ? scene->getTopLayer() : nullptr;
}

} // namespace

GameScene* SceneManager::getGameScene() {
    return dynamic_cast<GameScene*>(currentScene);
}

void SceneManager::addOverlay(Ref<Node> overlay, int zOrder) {
    if (currentScene)
        currentScene->addChild(std::move(overlay), zOrder);
}

void SceneManager::after(float seconds, Callback callback) {
    if (currentScene)
        currentScene->after(seconds, std::move(callback));
}

Ref<Engine::Scene> SceneManager::scene(SceneType type) {
    const Ref<Brisel::Scene> content = createContent(type);
    // Checked before anything is stored, so an undefined type leaves the current scene, its type
    // and its physics world as they were, and sceneWithFade runs nothing.
    if (!content) {
        reportFailedCheck("error::未定義のシーンです。", "Manager/SceneManager", __func__);
        return nullptr;
    }
    auto wrapper = make<Engine::Scene>();
    wrapper->addChild(content);
    physicsScene = wrapper;
    sceneType = type;
    currentScene = content;

    auto& world = wrapper->getPhysicsWorld();
    world.onContactBegin = [this](Engine::PhysicsContact& contact) { return onContactBegin(contact); };
    world.onContactPostSolve = [this](Engine::PhysicsContact& contact) { onContactPostSolve(contact); };
    return wrapper;
}

void SceneManager::sceneWithFade(SceneType type, float seconds, Color through) {
    if (auto next = scene(type))
        Engine::Director::get().runScene(std::move(next), seconds, through);
}

void SceneManager::forget(const Brisel::Scene* scene) {
    // A scene that is fading out may be destroyed after its successor has become current; without
    // this test it would clear the pointers to the new one.
    if (scene != currentScene)
        return;
    currentScene = nullptr;
    physicsScene = nullptr;
}

void SceneManager::setGravity(Vec2 gravity, float speed) {
    if (!physicsScene)
        return;
    physicsScene->getPhysicsWorld().gravity = gravity;
    physicsScene->getPhysicsWorld().speed = speed;
}

bool SceneManager::onContactBegin(Engine::PhysicsContact& contact) {
    // The view's return value is dropped, so a view can count a contact but cannot cancel it.
    if (auto* view = topView())
        view->onContactBegin(contact);
    return true;
}

void SceneManager::onContactPostSolve(Engine::PhysicsContact& contact) {
    if (auto* view = topView())
        view->onContactSolve(contact);
}
