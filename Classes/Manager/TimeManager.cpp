/*
 * Converts between Unix times and text in local time, formatting through one member buffer that
 * each call overwrites.
 */
#include "Manager/TimeManager.h"

#include <cstdio>

std::string TimeManager::toString(std::time_t seconds, const char* format) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), format, &local)};
}

std::time_t TimeManager::toUnixTime(const std::string& text, const char* format) const {
    std::tm local{};
    // Leaves it to mktime to work out whether daylight saving applies to that date.
    local.tm_isdst = -1;
    if (!strptime(text.c_str(), format, &local)) {
        std::puts("文字列からUnixTimeへの変換に失敗しました");
        return 0;
    }
    return std::mktime(&local);
}
