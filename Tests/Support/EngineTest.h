#pragma once

#include "Engine/Engine.h"
#include "Tests/Support/Sandbox.h"

// A test of the engine alone, with an empty scene running. Resources are looked for in its data directory,
// then among the game's fonts.
class EngineTest : public SandboxTest {
protected:
    EngineTest();
    ~EngineTest() override;

    void frames(int count);
    void tap(Engine::Vec2 point);
    Engine::Color pixelAt(int x, int y);
    // Exports these SVG elements as a 640 x 1136 layout, and loads it into the scene.
    Engine::Node* addLayout(const std::string& elements);
    // Exports what has been written under "source/res" and "source/props", and gives the errors.
    std::vector<std::string> exportSources();

    template <class T, class... Args>
    T* add(Engine::Node* parent, Args... args) {
        const auto node = Engine::make<T>(args...);
        parent->addChild(node);
        return node;
    }

    Engine::Director& director = Engine::Director::get();
    Engine::Scene* scene;
    int exported = 0; // by the last exportSources()
};
