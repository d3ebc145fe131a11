#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <vector>

namespace Engine::Files {
namespace {

std::string resourceRoot, writable = "./";
std::vector<std::string> searchPaths;
std::map<std::string, std::string, std::less<>> found;
StepHook stepHook;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        const int reason = errno;
        if (isOpen())
            ::close(number_);
        errno = reason;
    }
    bool isOpen() const { return number_ >= 0; }
    operator int() const { return number_; }

private:
    int number_;
};

std::string withSlash(std::string_view folder) {
    return std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
}

bool permitted(std::string_view step, const std::string& path) {
    if (!stepHook || stepHook(step, path))
        return true;
    errno = ENOSPC;
    return false;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

// Some file systems cannot flush a folder, and the change has been made either way.
bool flushFolderOf(const std::string& path) {
    const Descriptor folder(path.substr(0, path.rfind('/') + 1) + ".", O_RDONLY | O_DIRECTORY);
    if (folder.isOpen())
        ::fsync(folder);
    return true;
}

} // namespace

void setResourceRoot(std::string_view folder) {
    resourceRoot = withSlash(folder);
    found.clear();
}

void addSearchPath(std::string_view path) {
    searchPaths.push_back(withSlash(path));
}

std::string find(std::string_view name) {
    if (const auto known = found.find(name); known != found.end())
        return known->second;
    if (name.starts_with('/'))
        return exists(std::string(name)) ? std::string(name) : "";
    for (const auto& folder : searchPaths)
        if (const std::string path = resourceRoot + folder + std::string(name); !name.empty() && exists(path))
            return found[std::string(name)] = path;
    return {};
}

void setWritableDirectory(std::string_view folder) {
    writable = withSlash(folder);
    std::error_code ignored; // the first save reports it
    std::filesystem::create_directories(folder, ignored);
}

const std::string& writableDirectory() {
    return writable;
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    struct stat status;
    if (!file.isOpen() || ::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes(status.st_size, '\0');
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file, bytes.data() + done, bytes.size() - done);
        if (count == 0 || (count < 0 && errno != EINTR))
            return std::nullopt;
        done += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    if (!permitted("create", path))
        return false;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen())
        return false;
    for (const auto half : {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)})
        if (!permitted("write", path) || !writeAll(file, half))
            return false;
    return ::fsync(file) == 0 && flushFolderOf(path);
}

bool rename(const std::string& from, const std::string& to) {
    return permitted("rename", to) && ::rename(from.c_str(), to.c_str()) == 0 && flushFolderOf(to);
}

bool remove(const std::string& path) {
    if (!exists(path))
        return true;
    return permitted("remove", path) && ::unlink(path.c_str()) == 0 && flushFolderOf(path);
}

bool replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    return write(temporary, bytes) && rename(temporary, path);
}

void setStepHook(StepHook hook) {
    stepHook = std::move(hook);
}

} // namespace Engine::Files
