/*
 * Keeps the settings as one flat JSON object in memory, read from the disk at the first get or
 * set. Reads go through readable(), which hides entries of the wrong kind; writes go through
 * set(), which checks the key, changes the object and replaces the whole file. Both judge entries
 * with faultOfEntry() against the keys given to setKeys(), which must therefore come before the
 * first use.
 */
#include "Engine/Storage/Settings.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstring>
#include <optional>

namespace Engine::Settings {
namespace {

using Json = nlohmann::json;

// Empty until setKeys() is called, and then any key is accepted with either kind.
std::optional<Keys> known;
bool isLoaded = false;

std::string path() {
    return Files::writableDirectory() + std::string(FILE_NAME);
}

bool fits(const Json& value, Kind kind) {
    if (kind == Kind::Bool)
        return value.is_boolean();
    // Unsigned numbers are checked apart, because a huge one read as int64_t would wrap:
    // 18446744073709551615 would become -1 and seem to fit. 2147483647 fits, 2147483648 does not,
    // and neither does 3.0, which JSON holds as a float.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= INT_MAX;
    return value.is_number_integer() && value.get<int64_t>() >= INT_MIN && value.get<int64_t>() <= INT_MAX;
}

// Whether the game may write the value under the key; nothing if so.
std::optional<std::string> faultOfEntry(const std::string& key, const Json& value) {
    if (!known)
        return fits(value, Kind::Bool) || fits(value, Kind::Int)
                   ? std::nullopt
                   : std::optional("holds a \"" + key + "\" that is neither true, false nor a whole number");
    const auto kind = known->find(key);
    if (kind == known->end())
        return "holds the unknown key \"" + key + "\"";
    if (fits(value, kind->second))
        return std::nullopt;
    return "holds a \"" + key + "\" that is not " +
           (kind->second == Kind::Bool ? "true or false" : "a whole number");
}

// What is wrong with the stored text; nothing if it is sound.
std::optional<std::string> faultOfText(const std::string& text, Json& parsed) {
    struct Nested {};
    try {
        // Stops at the first nested value, however deep the nesting would have gone.
        parsed = Json::parse(text, [](int depth, Json::parse_event_t event, const Json&) {
            using enum Json::parse_event_t;
            // The outermost bracket comes at depth 0. In {"a": {"b": 1}} the inner brace comes at
            // depth 1 and throws. Nested is a type of its own so that it is told apart from a
            // syntax error.
            if (depth > 0 && (event == object_start || event == array_start))
                throw Nested{};
            return true;
        });
    } catch (const Nested&) {
        return "holds nested values";
    } catch (const Json::exception&) {
        return "is not JSON";
    }
    // A lone number or a flat array gets this far, since neither is nested.
    if (!parsed.is_object())
        return "is not an object";
    // Keys that this version does not know, and values of another kind, are another version's: kept.
    for (const auto& [key, value] : parsed.items())
        if (auto fault = faultOfEntry(key, value))
            Log::info("%s %s, which is kept as it is", path().c_str(), fault->c_str());
    return std::nullopt;
}

Json load() {
    isLoaded = true;
    if (!Files::exists(path()))
        return Json::object();
    Json stored;
    const auto text = Files::read(path(), LARGEST_FILE);
    // errno is still that of the failed read here. A file that cannot be read is treated like a
    // damaged one.
    const auto fault = text ? faultOfText(*text, stored) : Files::whatIsWrong(errno);
    if (!fault)
        return stored;
    const std::string aside = Files::setAside(path());
    const std::string fate = aside.empty()
                                 ? "it could not be moved aside: " + std::string(std::strerror(errno))
                                 : "it is kept as " + aside.substr(aside.rfind('/') + 1);
    Log::error("%s %s, so the settings start afresh; %s", path().c_str(), fault->c_str(), fate.c_str());
    return Json::object();
}

Json& values() {
    // A static local, so the file is read once, at the first call.
    static Json loaded = load();
    return loaded;
}

// A stored value that the game can read: of its key's kind. Any other is kept as it is, and reads as absent.
const Json* readable(std::string_view key) {
    const auto found = values().find(key);
    return found != values().end() && !faultOfEntry(std::string(key), *found) ? &*found : nullptr;
}

void set(std::string_view key, const Json& value) {
    // Checked before anything is touched, so a refused value changes neither the memory nor the
    // file.
    if (faultOfEntry(std::string(key), value))
        throw std::logic_error("The settings have no key \"" + std::string(key) + "\" of this kind");
    // Remembers a failed save, so that setting the same value again tries the disk once more
    // instead of stopping at the comparison.
    static bool unsaved = false;
    // A key that is absent is added here as null, which equals no bool or number, so a new key is
    // saved even when its value is false or 0.
    Json& slot = values()[key];
    if (slot == value && !unsaved)
        return;
    slot = value;
    unsaved = !Files::replace(path(), values().dump(2));
    if (unsaved)
        Log::error("Cannot save %s: %s", path().c_str(), std::strerror(errno));
}

} // namespace

void setKeys(Keys keys) {
    if (isLoaded)
        throw std::logic_error("The settings' keys come before the settings are read");
    known = std::move(keys);
}

bool getBool(std::string_view key) {
    const Json* value = readable(key);
    // With no keys given, a number may stand here; it is not equal to true, so it reads as false.
    return value && *value == true;
}

int getInt(std::string_view key) {
    const Json* value = readable(key);
    // Likewise a bool under the key reads as 0.
    return value && value->is_number_integer() ? value->get<int>() : 0;
}

void setBool(std::string_view key, bool value) {
    set(key, value);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

} // namespace Engine::Settings
