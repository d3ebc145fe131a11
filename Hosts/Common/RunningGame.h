#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/HostBridge.h"
#include "Engine/Storage/Files.h"

#include <cstdint>
#include <memory>
#include <optional>

struct LaunchOptions {
    std::string dataDir;
    std::string language = "en";
    uint32_t seed = 1;
    std::string resourceRoot; // the folder that holds "res"; by default the one above the program's
    bool exclusive = false;   // no other process may run a game on the same data folder meanwhile
};

// The game from its launch to its end. There can be one at a time in a process.
class RunningGame {
public:
    // Throws, with a line for the player, if the resources or a font are missing, or the data folder cannot
    // be used. A launch that fails leaves nothing behind, so it can be tried again.
    RunningGame(const LaunchOptions& options, Engine::HostBridge& bridge);
    ~RunningGame();

    Engine::Application& application() { return *application_; }
    // Returns once every save asked for is on the disk, or has failed and been logged.
    void finishSaves();

private:
    void shutDown();

    std::optional<Engine::Files::FolderLock> lock_;
    std::unique_ptr<Engine::Application> application_;
};
