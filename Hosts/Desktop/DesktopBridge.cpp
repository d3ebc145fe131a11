/*
 * Answers the game's calls to its host by the method's name. Showing a video only notes the wish;
 * playVideo() carries it out later, between frames, and then sets the flag that the game asks
 * about.
 */
#include "Hosts/Desktop/DesktopBridge.h"

#include "Engine/Core/Log.h"

#include <utility>

using namespace Engine;

std::optional<HostValue> DesktopBridge::call(const HostCall& call) {
    if (onCall)
        onCall(call);
    const std::string& method = call.method;
    // The two questions are answered ahead of the log line, so asking them often does not flood
    // the log.
    if (method == "isLoadedRewardedVideoAd")
        return videoReady;
    if (method == "isFinishRewardedVideoAd")
        return videoFinished_;

    Log::info("Host: %s", method.c_str());
    if (method == "showRewardedVideoAd") {
        videoAsked_ = true;
    } else if (method == "setRewardedVideoAdFlg") {
        // A call without this argument, or with one of another type, throws.
        videoFinished_ = std::get<bool>(call.arguments.at(0));
    } else if (method == "jumpUrl") {
        const auto& url = std::get<std::string>(call.arguments.at(0));
        if (!url.starts_with("http://") && !url.starts_with("https://"))
            Log::warning("Not a web link, so not opened: %s", url.c_str());
        else if (openLink)
            openLink(url);
    }
    return HostValue{};
}

void DesktopBridge::playVideo(Application& application) {
    // Taking the wish back as it is read makes one request play once.
    if (!std::exchange(videoAsked_, false))
        return;
    // As on a phone, where the video covers the game. Coming back is what resumes the music.
    application.didEnterBackground();
    application.willEnterForeground();
    videoFinished_ = true;
}
