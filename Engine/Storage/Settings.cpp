#include "Engine/Storage/Settings.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace Engine::Settings {
namespace {

using Json = nlohmann::json;

std::string path() {
    return Files::writableDirectory() + std::string(FILE_NAME);
}

Json load() {
    if (!Files::exists(path()))
        return Json::object();
    Json stored = Json::parse(Files::read(path()).value_or(""), nullptr, false);
    if (stored.is_object())
        return stored;
    Log::error("%s is damaged; it is kept with \".damaged\" added", path().c_str());
    Files::rename(path(), path() + ".damaged");
    return Json::object();
}

Json& values() {
    static Json loaded = load();
    return loaded;
}

void set(std::string_view key, const Json& value) {
    static bool unsaved = false;
    Json& slot = values()[key];
    if (slot == value && !unsaved)
        return;
    slot = value;
    unsaved = !Files::replace(path(), values().dump(2));
    if (unsaved)
        Log::error("Cannot save %s: %s", path().c_str(), std::strerror(errno));
}

} // namespace

bool getBool(std::string_view key) {
    const auto found = values().find(key);
    return found != values().end() && *found == true;
}

int getInt(std::string_view key) {
    const auto found = values().find(key);
    return found != values().end() && found->is_number_integer() ? found->get<int>() : 0;
}

void setBool(std::string_view key, bool value) {
    set(key, value);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

} // namespace Engine::Settings
