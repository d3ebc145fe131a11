/*
 * Sizes the root to the window and gives it its own physics world, destroyed here where that type
 * is complete.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Director.h"

namespace Engine {

Scene::Scene() : world_(std::make_unique<PhysicsWorld>()) {
    setSize(Director::get().windowSize());
}

Scene::~Scene() = default;

} // namespace Engine
