#pragma once

#include <string>

// What a host asks of the operating system.
namespace Engine::System {

std::string executableFolder();
// Created if need be; empty if that fails.
std::string userDataFolder(const std::string& application);
// Where a user's data goes on a desktop that follows the XDG rules, ending with a slash: under
// `dataHome` if that is an absolute path, else under `home`/.local/share. A variable that is unset or
// empty counts as unset; empty if neither gives a place.
std::string xdgDataFolder(const std::string& application, const char* dataHome, const char* home);
// Such as "ja".
std::string languageCode();
// Hands the link to the browser as one argument, never through a shell.
bool openLink(const std::string& url);

} // namespace Engine::System
