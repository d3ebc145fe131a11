#include "Scene/Scene.h"

#include "Manager/SceneManager.h"

// This runs before the scene's overlays are destroyed, and their destructors look at the current scene.
Brisel::Scene::~Scene() {
    SceneManager::getInstance().forget(this);
}
