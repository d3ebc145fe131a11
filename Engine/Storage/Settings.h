#pragma once

#include <string_view>

// The key-value store, kept in the writable directory. Every change is written at once, whole or not at
// all. An absent key reads as false or 0.
namespace Engine::Settings {

constexpr std::string_view FILE_NAME = "Settings.json";

bool getBool(std::string_view key);
int getInt(std::string_view key);
void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);

} // namespace Engine::Settings
