/*
 * Small helpers for text, numbers and rectangles, on which the tables lean to read and write their
 * cells. Replacing text is a split at the old text and a join with the new, so what was put in is
 * not searched again. Parsing does not throw on bad text.
 */
#include "Common/Common.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Brisel::Common {

std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 forever, so it skips the loop and the whole
    // text is one piece.
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == text.npos)
            break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not text, so equal pieces still get their separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string replaceString(std::string_view text, std::string_view from, std::string_view to) {
    return joinStrings(splitString(text, from), to);
}

int stoi(const std::string& text) {
    return static_cast<int>(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

float stof(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}

std::string to_string(int number) {
    return std::to_string(number);
}

std::string to_string(float number) {
    std::ostringstream text;
    // The stream keeps six significant digits: 1234567 becomes 1.23457e+06.
    text << number;
    return text.str();
}

std::string to_string(const std::vector<char>& chars) {
    return {chars.begin(), chars.end()};
}

int round(int value) {
    // 14 gives 1.9 and so 10, while 15 gives 20. Below zero a cast would round the wrong way: -17
    // gives -1.2, which floor takes to -2 and so to -20.
    return static_cast<int>(std::floor((static_cast<float>(value) + 5) / 10)) * 10;
}

Engine::Rect rectAdd(Engine::Rect rect, Engine::Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

bool isEmptyString(std::string_view text) {
    // Plain char may be negative for bytes above 127, which isspace does not accept.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

} // namespace Brisel::Common
