#include "Hosts/Common/RunningGame.h"

#include "AppDelegate.h"
#include "Engine/Backend/System.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Director.h"
#include "Manager/SavedProgress.h"

#include <malloc.h>

#include <filesystem>

using namespace Engine;

RunningGame::RunningGame(const LaunchOptions& options, HostBridge& bridge) {
    const std::string root =
        options.resourceRoot.empty()
            ? std::filesystem::path(System::executableFolder() + "..").lexically_normal().string()
            : options.resourceRoot;
    if (!Files::exists(root + "/res"))
        throw ResourceError("The game's resources are not in " + root + "/res");
    Files::setWritableDirectory(options.dataDir);
    if (options.exclusive && lock_.emplace(options.dataDir).isTakenElsewhere())
        throw std::runtime_error("The game is already running on the folder " + options.dataDir);
    // Left to itself, glibc raises this after the first large picture and then never hands their memory back.
    mallopt(M_MMAP_THRESHOLD, 32 << 10);
    Files::setResourceRoot(root);
    setDeviceLanguage(options.language);
    Random::seed(options.seed);
    setHostBridge(&bridge);

    try {
        application_ = std::make_unique<AppDelegate>();
        application_->chooseContextAttributes();
        application_->didFinishLaunching();
    } catch (...) {
        shutDown();
        throw;
    }
}

RunningGame::~RunningGame() {
    shutDown();
}

void RunningGame::finishSaves() {
    SavedProgress::finishSaves();
    SavedProgress::reportFailedSaves();
}

void RunningGame::shutDown() {
    // Whatever the last frame asked to save is on the disk before the game goes.
    finishSaves();
    application_.reset();
    Director::get().shutDown();
    setHostBridge(nullptr);
}
