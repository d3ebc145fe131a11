#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/HostBridge.h"

#include <cstdint>
#include <memory>

struct LaunchOptions {
    std::string dataDir;
    std::string language = "en";
    uint32_t seed = 1;
    std::string resourceRoot; // the folder that holds "res"; by default the one above the program's
};

// The game from its launch to its end. There can be one in the life of a process.
class RunningGame {
public:
    // Throws Engine::ResourceError if the resources are not there.
    RunningGame(const LaunchOptions& options, Engine::HostBridge& bridge);
    ~RunningGame();

    Engine::Application& application() { return *application_; }

private:
    std::unique_ptr<Engine::Application> application_;
};
