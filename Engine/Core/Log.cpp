/*
 * Formats messages and hands them to the sink, or to stderr if none is set. The public functions
 * differ only in level; they pack their arguments for write(), which filters, formats and then
 * delivers under a lock.
 */
#include "Engine/Core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace Engine::Log {
namespace {

bool verbose = false;
Sink sink;
// Saves are written on a thread of their own, and may log.
std::recursive_mutex lines;

void write(Level level, const char* format, va_list arguments) {
    // Warnings and errors get through whatever the setting.
    if (level < Level::Warning && !verbose)
        return;
    va_list again;
    // The measuring pass uses up the first list, so the second pass needs its own copy.
    va_copy(again, arguments);
    // A format error gives a negative length, which becomes an empty line.
    std::string line(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    std::vsnprintf(line.data(), line.size() + 1, format, again);
    va_end(again);

    // Indexed by level, so the order must match the Level enum.
    constexpr const char* NAMES[] = {"debug", "info", "warning", "error"};
    // The lock is recursive, so a sink may itself log on the same thread.
    const std::lock_guard lock(lines);
    if (sink)
        sink(level, line);
    else
        std::fprintf(stderr, "%s: %s\n", NAMES[static_cast<int>(level)], line.c_str());
}

} // namespace

void debug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Debug, format, arguments);
    va_end(arguments);
}

void info(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Info, format, arguments);
    va_end(arguments);
}

void warning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Warning, format, arguments);
    va_end(arguments);
}

void error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Error, format, arguments);
    va_end(arguments);
}

void errorOnce(std::string_view about, const char* format, ...) {
    static std::set<std::string, std::less<>> reported;
    // Keyed by `about` alone: a second message on the same subject is dropped even if its text
    // differs.
    if (!reported.emplace(about).second)
        return;
    va_list arguments;
    va_start(arguments, format);
    write(Level::Error, format, arguments);
    va_end(arguments);
}

void setVerbose(bool isVerbose) {
    verbose = isVerbose;
}

void setSink(Sink newSink) {
    sink = std::move(newSink);
}

} // namespace Engine::Log
