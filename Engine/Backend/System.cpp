#include "Engine/Backend/System.h"

#include "Engine/Backend/Sdl.h"

namespace Engine::System {
namespace {

std::string adopt(char* text) {
    const SdlPtr<char, SDL_free> owner(text);
    return text ? text : "";
}

} // namespace

std::string executableFolder() {
    return adopt(SDL_GetBasePath());
}

std::string userDataFolder(const std::string& application) {
    return adopt(SDL_GetPrefPath(nullptr, application.c_str()));
}

std::string languageCode() {
    const SdlPtr<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "en";
}

bool openLink(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace Engine::System
