#pragma once

#include "Common/Singleton.h"

#include <array>
#include <ctime>
#include <string>

// Dates and wall-clock times, in local time. Play itself runs on the engine's clock.
class TimeManager : public Singleton<TimeManager> {
public:
    struct formatList {
        static constexpr auto DEFALUT = "%Y/%m/%d %H:%M:%S";
        static constexpr auto DATETIME = "%H:%M";
        static constexpr auto DATETIMECELL = "%m/%d(%w)";
        static constexpr auto TALKLISTCELL = "%m月%d日 %H:%M:%S";
    };

    std::time_t getCurrentTimeForInteger() const { return std::time(nullptr); }
    std::time_t diffCurrentTime(std::time_t seconds) const { return getCurrentTimeForInteger() - seconds; }
    std::string getCurrentTime(const char* format) { return toString(getCurrentTimeForInteger(), format); }
    std::string toString(std::time_t seconds, const char* format);
    // 0 if the text does not fit the format.
    std::time_t toUnixTime(const std::string& text, const char* format) const;

private:
    std::array<char, 255> buffer{};
};
