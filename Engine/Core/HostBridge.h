#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// An argument or result of a host method; std::monostate is void.
using HostValue = std::variant<std::monostate, bool, int, float, std::string>;

struct HostCall {
    std::string method;
    std::string signature; // in JNI's notation, such as "(Ljava/lang/String;II)V"
    std::vector<HostValue> arguments;
};

// The static methods of the program that loads the game.
class HostBridge {
public:
    virtual ~HostBridge() = default;
    // Nothing if the host has no method of that name and signature.
    virtual std::optional<HostValue> call(const HostCall& call) = 0;
};

// The bridge is not owned; null takes it away.
void setHostBridge(HostBridge* bridge);

// A missing method is logged, does nothing and gives std::monostate.
HostValue callHost(const HostCall& call);

// The same for a method with a result, which is false or 0 if the method is missing.
template <class Result>
Result askHost(const HostCall& call) {
    const HostValue value = callHost(call);
    return std::holds_alternative<Result>(value) ? std::get<Result>(value) : Result{};
}

} // namespace Engine
