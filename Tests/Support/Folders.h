#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Both end with a slash.
std::string sourceFolder();
std::string programFolder();

std::vector<std::filesystem::path> filesUnder(const std::string& folder);
