#pragma once

#include <map>
#include <string>
#include <string_view>

// The key-value store, kept in the writable directory. Every change is written at once, whole or not at
// all. An absent key reads as false or 0. Keys that the game does not know, and values of another kind than
// their key's, come from another version: they are kept as they are, and read as absent. A stored file that
// is not a flat object, or that is larger than LARGEST_FILE, is damaged: it is set aside with ".damaged"
// added (never over an earlier copy), and the store starts empty.
namespace Engine::Settings {

constexpr std::string_view FILE_NAME = "Settings.json";
constexpr size_t LARGEST_FILE = 4 << 10;

enum class Kind { Bool, Int };
using Keys = std::map<std::string, Kind, std::less<>>;
// The keys that the game writes. Give them before the store is first used; until then it takes any key, of
// either kind. Writing another key, or a value of another kind, is a std::logic_error.
void setKeys(Keys keys);

bool getBool(std::string_view key);
int getInt(std::string_view key);
void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);

} // namespace Engine::Settings
