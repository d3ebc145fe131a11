/*
 * Forwards the beginning, moves and end of a touch to one scene, which setScene() has to name
 * first; until then a touch is declined and the other hooks do nothing.
 */
#pragma once

#include "Scene/Scene.h"

// Hands every touch to a scene's hooks, without keeping it from the widgets.
class Interface : public Engine::Layer {
public:
    static Ref<Interface> create() { return make<Interface>(); }
    Interface() { listenForTouches(false); }

    void setScene(Brisel::Scene* listener) { scene = listener; }

    bool onTouchBegan(const Touch& touch) override {
        if (scene)
            scene->touch(touch.location);
        return scene != nullptr;
    }
    void onTouchMoved(const Touch& touch) override {
        if (scene)
            scene->touchMoved(touch.location);
    }
    void onTouchEnded(const Touch& touch) override {
        if (scene)
            scene->touchEnded(touch.location);
    }

private:
    // A plain pointer that keeps nothing alive, so the scene must outlast the touches.
    Brisel::Scene* scene = nullptr;
};
