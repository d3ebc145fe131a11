#pragma once

#include "Engine/Core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brisel::Common {

// Empty pieces are kept, so there is always at least one.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);
std::string joinStrings(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceString(std::string_view text, std::string_view from, std::string_view to);
// Nothing but white space.
bool isEmptyString(std::string_view text);

// The number that the text starts with, or 0.
int stoi(const std::string& text);
float stof(const std::string& text);
std::string to_string(int number);
// Without trailing zeros: "0.5", "1".
std::string to_string(float number);
std::string to_string(const std::vector<char>& chars);

template <class Id>
requires std::is_enum_v<Id> std::string to_string(Id id) {
    return to_string(static_cast<int>(id));
}

// To the nearest ten, halves up.
int round(int value);
Engine::Rect rectAdd(Engine::Rect rect, Engine::Vec2 offset);

} // namespace Brisel::Common
