#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

// The folder that holds "res". Search paths count from it.
void setResourceRoot(std::string_view folder);
void addSearchPath(std::string_view path);
// The full path of a resource, from the first search path that has it; empty if none does.
std::string find(std::string_view name);

// Creates the folder if need be.
void setWritableDirectory(std::string_view folder);
// Ends with a slash.
const std::string& writableDirectory();

bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);

// Each of these is on the disk, folder entry included, when it returns true. After false, errno says why.
bool write(const std::string& path, std::string_view bytes);
bool rename(const std::string& from, const std::string& to);
// A file that is not there counts as removed.
bool remove(const std::string& path);
// Leaves the old contents or the new, whenever the process dies.
bool replace(const std::string& path, std::string_view bytes);

// For tests of what a kill or a full disk leaves behind. It is asked before each step that changes the disk
// ("create", "write" twice for the two halves of a file, "rename", "remove"); false makes that step fail.
using StepHook = std::function<bool(std::string_view step, const std::string& path)>;
void setStepHook(StepHook hook);

} // namespace Engine::Files
