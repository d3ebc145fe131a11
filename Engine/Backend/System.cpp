/*
 * Answers questions about folders, language and links through SDL, except for the data folder on
 * XDG desktops, which is worked out and created here.
 */
#include "Engine/Backend/System.h"

#include "Engine/Backend/Sdl.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace Engine::System {
namespace {

// Takes ownership of SDL's string and frees it after the copy is made; null becomes an empty
// string.
std::string adopt(char* text) {
    const SdlPtr<char, SDL_free> owner(text);
    return text ? text : "";
}

} // namespace

std::string executableFolder() {
    return adopt(SDL_GetBasePath());
}

std::string userDataFolder(const std::string& application) {
#if defined(_WIN32) || defined(__APPLE__)
    return adopt(SDL_GetPrefPath(nullptr, application.c_str()));
#else
    // Not left to SDL, which takes an empty XDG_DATA_HOME for the root folder.
    const std::string folder = xdgDataFolder(application, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    // Each folder that is made is the user's alone.
    for (size_t end = folder.find('/', 1); end != std::string::npos; end = folder.find('/', end + 1))
        if (::mkdir(folder.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST)
            return "";
    // The path ends with a slash, so the loop has made the last folder too. An empty path skips
    // the loop and is returned as it is.
    return folder;
#endif
}

std::string xdgDataFolder(const std::string& application, const char* dataHome, const char* home) {
    // A relative path is passed over in favour of `home`.
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/" + application + "/";
    if (home && home[0])
        return std::string(home) + "/.local/share/" + application + "/";
    return "";
}

std::string languageCode() {
    // The whole list is one allocation, and its first entry is the preferred locale.
    const SdlPtr<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "en";
}

bool openLink(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace Engine::System
