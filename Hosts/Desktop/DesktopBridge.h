#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/HostBridge.h"

#include <functional>

// The host's methods on a desktop. There is no advert network, so adverts, the review prompt and
// notifications are only logged, and a rewarded video is over as soon as it has begun.
class DesktopBridge : public Engine::HostBridge {
public:
    std::optional<Engine::HostValue> call(const Engine::HostCall& call) override;
    // Call between frames. Plays the video that was asked for, if any.
    void playVideo(Engine::Application& application);

    bool videoReady = true;
    // Gets http and https links only.
    std::function<void(const std::string& url)> openLink;
    std::function<void(const Engine::HostCall&)> onCall;

private:
    bool videoAsked_ = false, videoFinished_ = false;
};
