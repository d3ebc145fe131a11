#include "Hosts/Common/RunningGame.h"

#include "AppDelegate.h"
#include "Engine/Backend/System.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Files.h"

#include <malloc.h>

using namespace Engine;

RunningGame::RunningGame(const LaunchOptions& options, HostBridge& bridge) {
    const std::string root =
        options.resourceRoot.empty() ? System::executableFolder() + ".." : options.resourceRoot;
    if (!Files::exists(root + "/res"))
        throw ResourceError("The game's resources are not in " + root + "/res");
    // Left to itself, glibc raises this after the first large picture and then never hands their memory back.
    mallopt(M_MMAP_THRESHOLD, 32 << 10);
    Files::setResourceRoot(root);
    Files::setWritableDirectory(options.dataDir);
    setDeviceLanguage(options.language);
    Random::seed(options.seed);
    setHostBridge(&bridge);

    application_ = std::make_unique<AppDelegate>();
    application_->chooseContextAttributes();
    application_->didFinishLaunching();
}

RunningGame::~RunningGame() {
    application_.reset();
    Director::get().shutDown();
    setHostBridge(nullptr);
}
