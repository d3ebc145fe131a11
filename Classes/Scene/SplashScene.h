#pragma once

#include "Scene/Scene.h"

// An emblem that fades in and gives way to the title. The game starts at the title, without it.
class SplashScene : public Brisel::Scene {
public:
    static Ref<SplashScene> create() { return make<SplashScene>(); }
    SplashScene();
};
