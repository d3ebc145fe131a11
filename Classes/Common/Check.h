#pragma once

#include "Engine/Core/Log.h"

#include <source_location>
#include <string>

// Logs a broken assumption; the game carries on. `source` counts from Classes/, as in "Common/CsvData".
inline void reportFailedCheck(const std::string& message, const char* source, const char* function,
                              std::source_location where = std::source_location::current()) {
    const std::string path = std::string("jni/../../Classes/") + source;
    Engine::Log::error("Assert failed: %s", message.c_str());
    Engine::Log::error("%s function:%s line:%d", path.c_str(), function, static_cast<int>(where.line()));
}
