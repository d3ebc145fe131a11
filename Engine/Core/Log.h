#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace Engine {

// A layout, or a child that it must have, is missing or damaged. Hosts report it and stop.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Log {

// Debug and Info lines are dropped unless the log is verbose.
enum class Level { Debug, Info, Warning, Error };

[[gnu::format(printf, 1, 2)]] void debug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void info(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void warning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);
// An error about something, such as a damaged file, that the game will meet again and again: only the first
// report about it is logged. `about` names it, as "picture /game/res/a.png".
[[gnu::format(printf, 2, 3)]] void errorOnce(std::string_view about, const char* format, ...);

void setVerbose(bool verbose);

// Lines go to standard error unless a sink is set.
using Sink = std::function<void(Level, std::string_view line)>;
void setSink(Sink sink);

} // namespace Log
} // namespace Engine
