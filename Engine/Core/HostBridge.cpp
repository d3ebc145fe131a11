/*
 * Passes calls from the game to the one registered host bridge.
 */
#include "Engine/Core/HostBridge.h"

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

HostBridge* host = nullptr;

} // namespace

void setHostBridge(HostBridge* bridge) {
    host = bridge;
}

HostValue callHost(const HostCall& call) {
    // No bridge and an unknown method both end in the log line below.
    if (const auto result = host ? host->call(call) : std::nullopt)
        return *result;
    Log::info("The host has no method %s %s", call.method.c_str(), call.signature.c_str());
    return {};
}

} // namespace Engine
