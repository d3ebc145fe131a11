#pragma once

#include "Engine/Core/Application.h"

inline bool isJapanese() {
    return Engine::deviceLanguage() == Engine::Language::Japanese;
}

inline bool isKorean() {
    return Engine::deviceLanguage() == Engine::Language::Korean;
}

// Every language but Japanese gets the English text.
inline const char* localized(const char* japanese, const char* english) {
    return isJapanese() ? japanese : english;
}
