#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

class PhysicsWorld;

// The root of what the director runs, with a physics world for the bodies in it.
class Scene : public Node {
public:
    Scene();
    ~Scene() override;

    PhysicsWorld& getPhysicsWorld() { return *world_; }

private:
    std::unique_ptr<PhysicsWorld> world_;
};

} // namespace Engine
