#pragma once

#include <string>

// What a host asks of the operating system.
namespace Engine::System {

std::string executableFolder();
// Created if need be; empty if that fails.
std::string userDataFolder(const std::string& application);
// Such as "ja".
std::string languageCode();
// Hands the link to the browser as one argument, never through a shell.
bool openLink(const std::string& url);

} // namespace Engine::System
