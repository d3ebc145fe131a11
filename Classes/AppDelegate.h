#pragma once

#include "Engine/Core/Application.h"

// The game as a host sees it: it starts, goes to the background and comes back.
class AppDelegate : public Engine::Application {
public:
    AppDelegate();

    void chooseContextAttributes() override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
