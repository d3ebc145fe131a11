#pragma once

#include "Common/EngineNames.h"

namespace Brisel {

// Base of the five content scenes. What the director runs is SceneManager's wrapper round one of these.
class Scene : public Engine::Layer {
public:
    ~Scene() override;

    // In world coordinates.
    virtual void touch(Vec2) {}
    virtual void touchMoved(Vec2) {}
    virtual void touchEnded(Vec2) {}
    // The same with a finger's number.
    virtual void touch(Vec2, int) {}
    virtual void touchMoved(Vec2, int) {}
    virtual void touchEnded(Vec2, int) {}
};

} // namespace Brisel
