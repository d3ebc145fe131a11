#include "Common/SaveFiles.h"

#include "Common/Common.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace SaveFiles {
namespace {

namespace Files = Engine::Files;
namespace fs = std::filesystem;

std::string pathOf(const std::string& name) {
    return Files::writableDirectory() + name;
}

std::string stagedPathOf(const std::string& name) {
    return pathOf(name + ".new");
}

std::string previousPathOf(const std::string& name) {
    return pathOf(name + ".previous");
}

std::string commitPath() {
    return pathOf("Save.commit");
}

// Without following a link, and without opening anything, which could block on a pipe.
fs::file_status statusOf(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored);
}

bool isPlainFile(const std::string& path) {
    return fs::is_regular_file(statusOf(path));
}

// The files of a save that counts, but that are not yet in their places.
std::vector<std::string> unplacedFiles() {
    auto names = Brisel::Common::splitString(Files::read(commitPath()).value_or(""), "\n");
    std::erase_if(names, [](const std::string& name) {
        return name.empty() || name.find('/') != name.npos || !Files::exists(stagedPathOf(name));
    });
    return names;
}

bool isUnplaced(const std::string& name) {
    return Files::exists(commitPath()) && std::ranges::count(unplacedFiles(), name) > 0;
}

// A kill between the two renames leaves the file's place empty, which tells that the first was made.
bool place(const std::string& name) {
    if (isPlainFile(pathOf(name)) && !Files::rename(pathOf(name), previousPathOf(name)))
        return false;
    return Files::rename(stagedPathOf(name), pathOf(name));
}

bool finishCommit() {
    if (!Files::exists(commitPath()))
        return true;
    for (const auto& name : unplacedFiles())
        if (!place(name))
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

// Where the file of that save is now, also while a commit is unfinished.
std::string locate(const std::string& name, Save save) {
    const bool unplaced = !finishCommit() && isUnplaced(name);
    if (save == Save::CURRENT)
        return unplaced ? stagedPathOf(name) : pathOf(name);
    return unplaced && isPlainFile(pathOf(name)) ? pathOf(name) : previousPathOf(name);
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

File read(const std::string& name, Save save) {
    const std::string path = locate(name, save);
    const fs::file_status status = statusOf(path);
    if (status.type() == fs::file_type::not_found)
        return {};
    std::error_code failed;
    if (!fs::is_regular_file(status) || fs::file_size(path, failed) > LARGEST_FILE || failed)
        return {.kind = File::Kind::UNUSABLE};
    auto bytes = Files::read(path);
    return bytes ? File{.kind = File::Kind::BYTES, .bytes = std::move(*bytes)}
                 : File{.kind = File::Kind::UNUSABLE};
}

std::string setAside(const std::string& name, Save save) {
    if (const std::string aside = Files::setAside(locate(name, save)); !aside.empty())
        return aside.substr(Files::writableDirectory().size());
    Engine::Log::error("Could not set the damaged %s aside: %s", name.c_str(), std::strerror(errno));
    return {};
}

void remove(const std::string& name, Save save) {
    if (const std::string path = locate(name, save); !Files::remove(path))
        Engine::Log::error("Could not remove %s: %s", path.c_str(), std::strerror(errno));
}

} // namespace SaveFiles
