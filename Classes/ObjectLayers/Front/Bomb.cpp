/*
 * Passes a swing begun here back to the green, where Golf plays it.
 */
#include "ObjectLayers/Front/Bomb.h"

#include "Manager/SceneManager.h"
#include "ObjectLayers/Front/Golf.h"
#include "Scene/GameScene.h"

void Bomb::setupObjects() {
    // "obj" is the hunt's baseball.
    showIf(ObjectName::OBJ, isBonusStage());
    onUse(front(), {ItemType::GOLF_CLUB, ItemType::BAT}, [this] { close(); });
}

void Bomb::close() {
    blockTouches(2);
    const auto views = SceneManager::getGameScene()->getObjectLayers();
    // The view beneath has to be Golf: a failed reference cast throws.
    dynamic_cast<Golf&>(*views[views.size() - 2]).setFlg();
    leave();
}
