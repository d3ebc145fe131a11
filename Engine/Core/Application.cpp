/*
 * Keeps the device's language for the whole program, English until a code is set.
 */
#include "Engine/Core/Application.h"

namespace Engine {
namespace {

Language language = Language::English;

} // namespace

Language deviceLanguage() {
    return language;
}

void setDeviceLanguage(std::string_view code) {
    // Cuts "ko_KR.UTF-8" to "ko"; a code without a separator stays whole. Case matters.
    code = code.substr(0, code.find_first_of("_-."));
    language = code == "ja"   ? Language::Japanese
               : code == "ko" ? Language::Korean
               : code == "en" ? Language::English
                              : Language::Other;
}

} // namespace Engine
