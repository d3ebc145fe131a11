#include "Common/SaveFiles.h"

#include "Common/Common.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace SaveFiles {
namespace {

namespace Files = Engine::Files;

std::string pathOf(const std::string& name) {
    return Files::writableDirectory() + name;
}

std::string stagedPathOf(const std::string& name) {
    return pathOf(name + ".new");
}

std::string commitPath() {
    return pathOf("Save.commit");
}

// The files of a save that counts, but that are not yet in their places.
std::vector<std::string> unplacedFiles() {
    auto names = Brisel::Common::splitString(Files::read(commitPath()).value_or(""), "\n");
    std::erase_if(names, [](const std::string& name) {
        return name.empty() || name.find('/') != name.npos || !Files::exists(stagedPathOf(name));
    });
    return names;
}

bool finishCommit() {
    if (!Files::exists(commitPath()))
        return true;
    for (const auto& name : unplacedFiles())
        if (!Files::rename(stagedPathOf(name), pathOf(name)))
            return false;
    return Files::remove(commitPath());
}

bool commit(const Batch& files) {
    std::string list;
    for (const auto& [name, bytes] : files) {
        if (!Files::write(stagedPathOf(name), bytes))
            return false;
        list += name + "\n";
    }
    return Files::replace(commitPath(), list);
}

} // namespace

bool write(const Batch& files) {
    // An unfinished save goes first, as staging would overwrite files that its list vouches for.
    if (finishCommit() && commit(files) && finishCommit())
        return true;

    Engine::Log::error("Could not save the game in %s: %s", Files::writableDirectory().c_str(),
                       std::strerror(errno));
    if (!Files::exists(commitPath()))
        for (const auto& [name, bytes] : files)
            Files::remove(stagedPathOf(name));
    return false;
}

std::optional<std::string> read(const std::string& name) {
    const bool unplaced = !finishCommit() && std::ranges::count(unplacedFiles(), name) > 0;
    return Files::read(unplaced ? stagedPathOf(name) : pathOf(name));
}

void keepDamagedCopy(const std::string& name) {
    const auto bytes = read(name);
    if (bytes && !Files::replace(pathOf(name + ".damaged"), *bytes))
        Engine::Log::error("Could not keep a copy of the damaged %s: %s", name.c_str(), std::strerror(errno));
}

} // namespace SaveFiles
