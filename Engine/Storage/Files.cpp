/*
 * Finds resources under the search paths, and reads and writes files so that a save survives a
 * crash or a full disk. A write clears its name, asks the step hook before each step, flushes the
 * file and then flushes the folder that lists it; replace() builds on this by writing a neighbour
 * and renaming it over the target. Failures travel as false or an empty result with the reason in
 * errno, so helpers take care not to disturb it. The paths, the cache of found resources and the
 * hooks are shared by the whole process.
 */
#include "Engine/Storage/Files.h"

#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine::Files {
namespace {

std::string resourceRoot, writable = "./";
std::vector<std::string> searchPaths;
// Holds hits only, so a resource that was missing is looked for again each time. The transparent
// comparison lets a string_view be looked up without a copy. Search paths are only appended, so a
// cached hit stays the first match when one is added.
std::map<std::string, std::string, std::less<>> found;
StepHook stepHook;
SyncHook syncHook;

class Descriptor {
public:
    // The mode 0644 matters only when the flags hold O_CREAT. O_CLOEXEC keeps the descriptor out
    // of programs that the process starts.
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        // Closing may change errno, which callers read after a function that owned a Descriptor
        // has returned false.
        const int reason = errno;
        if (isOpen())
            ::close(number_);
        errno = reason;
    }
    bool isOpen() const { return number_ >= 0; }
    operator int() const { return number_; }
    // Whether what was written is kept: some file systems tell of a failed write only here.
    bool close() { return ::close(std::exchange(number_, -1)) == 0; }

private:
    // Is -1 when opening failed or after close(), so that the destructor never closes a number
    // that may by then belong to another file.
    int number_;
};

// "res" becomes "res/" and "res/" stays. An empty folder stays empty, since a lone slash would
// mean the root of the disk.
std::string withSlash(std::string_view folder) {
    return std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
}

// A step that the hook refuses looks to the caller like a full disk.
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
        // The system may take fewer bytes than offered: if 4 of 10 are written, the loop goes on
        // with the other 6. An interrupted call gives -1, which counts as 0 bytes and is tried
        // again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

bool isRegularFile(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool sync(int descriptor, const std::string& path) {
    if (syncHook)
        syncHook(path);
    return ::fsync(descriptor) == 0;
}

std::string folderOf(const std::string& path) {
    // "saves/a.json" gives "saves/". Without a slash rfind() gives npos, which wraps to 0 when 1
    // is added, so the result is empty and syncFolder() takes it as the current folder.
    return path.substr(0, path.rfind('/') + 1);
}

bool flushFolderOf(const std::string& path) {
    return syncFolder(folderOf(path));
}

} // namespace

// Renames without looking at what is at the new name.
static bool moveTo(const std::string& from, const std::string& to);
static bool clearTheWay(const std::string& path);

// Forgets the search paths as well as the cache, so it has to come before addSearchPath().
void setResourceRoot(std::string_view folder) {
    resourceRoot = withSlash(folder);
    searchPaths.clear();
    found.clear();
}

void addSearchPath(std::string_view path) {
    searchPaths.push_back(withSlash(path));
}

std::string find(std::string_view name) {
    if (const auto known = found.find(name); known != found.end())
        return known->second;
    // A full path skips the root, the search paths and the cache.
    if (name.starts_with('/'))
        return isRegularFile(std::string(name)) ? std::string(name) : "";
    // The order of adding decides: with root "game/" and folders "hd/" and "res/", "a.png" is
    // tried as "game/hd/a.png" before "game/res/a.png".
    for (const auto& folder : searchPaths)
        if (const std::string path = resourceRoot + folder + std::string(name);
            !name.empty() && isRegularFile(path))
            return found[std::string(name)] = path;
    return {};
}

std::string find(std::string_view name, std::string_view kind, std::string_view askedFor) {
    std::string path = find(name);
    if (path.empty())
        Log::errorOnce(std::string(kind) + " " + std::string(name), "The %s %s is missing%s",
                       std::string(kind).c_str(), std::string(name).c_str(),
                       askedFor.empty() || askedFor == name
                           ? ""
                           : (" (asked for as " + std::string(askedFor) + ")").c_str());
    return path;
}

void setWritableDirectory(std::string_view folder) {
    if (folder.empty())
        throw std::runtime_error("No folder is named to save the game in");
    const std::string path(folder);
    struct stat status;
    if (::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode))
        throw std::runtime_error("Cannot save the game in " + path + ": it is a file, not a folder");
    // create_directories() also returns false when the folder is already there, so only false
    // together with an error is a failure.
    if (std::error_code error; !std::filesystem::create_directories(path, error) && error)
        throw std::runtime_error("Cannot make the folder " + path +
                                 " to save the game in: " + error.message());
    // Only trying tells: permissions say nothing to root, nor of a read-only disk. The trial is a file of a
    // name that nothing had, made anew, so that it cannot reach through a link or into anything that was
    // there.
    std::string trial = withSlash(folder) + ".writable.XXXXXX";
    // Fills in the X's of the name in place, which is why the same string serves for the unlink
    // below.
    const int made = ::mkostemp(trial.data(), O_CLOEXEC);
    if (made < 0)
        throw std::runtime_error("Cannot save the game in " + path + ": " + std::strerror(errno));
    ::close(made);
    ::unlink(trial.c_str());
    // Set last, so a throw above leaves the earlier folder in use.
    writable = withSlash(folder);
}

FolderLock::FolderLock(const std::string& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // LOCK_NB makes a held lock fail at once instead of waiting. The lock lives as long as the
    // open descriptor, so it is kept open until the destructor.
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return;
    // Reached when either the opening or the locking failed; errno is from whichever it was. Only
    // EWOULDBLOCK means that somebody else holds the lock.
    taken_ = errno == EWOULDBLOCK;
    if (!taken_)
        Log::warning("Cannot lock %s, so a second copy of the game there would not be stopped: %s",
                     folder.c_str(), std::strerror(errno));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

const std::string& writableDirectory() {
    return writable;
}

// Follows links, so one that leads nowhere counts as absent.
bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> read(const std::string& path, size_t limit, Links links) {
    const int noFollow = links == Links::REFUSE ? O_NOFOLLOW : 0;
    struct stat status;
    // Judges what the last stat call filled in, and sets the errno that whatIsWrong() puts into
    // words. The type is checked before the size; a file of exactly `limit` bytes is accepted.
    const auto refused = [&] {
        if (!S_ISREG(status.st_mode))
            errno = S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
        else if (static_cast<size_t>(status.st_size) > limit)
            errno = EFBIG;
        else
            return false;
        return true;
    };
    // With links refused, lstat() sees the link itself, which is not a regular file and so gives
    // ENODEV. O_NOFOLLOW below stops a link put there after this look.
    const int looked = noFollow ? ::lstat(path.c_str(), &status) : ::stat(path.c_str(), &status);
    if (looked != 0 || refused())
        return std::nullopt;
    // Looked at again once open, in case a pipe has taken the file's place meanwhile.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | noFollow);
    if (!file.isOpen() || ::fstat(file, &status) != 0 || refused())
        return std::nullopt;
    // Sized by the second look, at the file that is really open. Bytes added to it after that are
    // not read.
    std::string bytes(status.st_size, '\0');
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file, bytes.data() + done, bytes.size() - done);
        if (count == 0)
            errno = EIO; // it was cut short meanwhile
        if (count == 0 || (count < 0 && errno != EINTR))
            return std::nullopt;
        done += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

std::string whatIsWrong(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "is missing";
    case EISDIR:
        return "is a folder, not a file";
    case ENODEV:
        return "is not a regular file";
    case EFBIG:
        return "is too large";
    default:
        return std::string("cannot be read: ") + std::strerror(error);
    }
}

// Sets aside what stands at a name that is about to be written or renamed to, unless it is a regular file.
static bool clearTheWay(const std::string& path) {
    // lstat() looks at a link itself, so a link to a regular file is moved aside too. A name with
    // nothing at it is clear already.
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return true;
    const std::string aside = setAside(path);
    if (!aside.empty())
        Log::warning("%s was in the way of a save, and is kept as %s", path.c_str(), aside.c_str());
    return !aside.empty();
}

// A failure part-way leaves an incomplete file at the name, and the former one is already gone.
// Use replace() where the old contents must outlive a failure.
bool write(const std::string& path, std::string_view bytes, Folder folder) {
    if (!clearTheWay(path))
        return false;
    // A file made anew: one already there may share its bytes with another name, by a hard link.
    struct stat status;
    if (::lstat(path.c_str(), &status) == 0 && (!permitted("remove", path) || ::unlink(path.c_str()) != 0))
        return false;
    if (!permitted("create", path))
        return false;
    // O_EXCL makes this fail if anything has appeared at the name since it was removed.
    Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_NOFOLLOW);
    if (!file.isOpen())
        return false;
    // Written in two halves so that the step hook can stop between them: 5 bytes go as 2 and then
    // 3.
    for (const auto half : {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)})
        if (!permitted("write", path) || !writeAll(file, half))
            return false;
    // The order matters: the bytes are flushed before the folder entry that leads to them, and the
    // first failure ends the chain with its errno.
    return sync(file, path) && file.close() && (folder == Folder::LATER || flushFolderOf(path));
}

bool rename(const std::string& from, const std::string& to, Folder folder) {
    // A regular file at the new name is not cleared away but replaced by the rename in one step,
    // so the name is never without a file.
    return clearTheWay(to) && permitted("rename", to) && ::rename(from.c_str(), to.c_str()) == 0 &&
           (folder == Folder::LATER || flushFolderOf(to));
}

// Some file systems cannot flush a folder, and the change has been made either way; any other failure is one.
bool syncFolder(const std::string& folder) {
    // The added "." makes an empty folder name open the current folder.
    Descriptor opened(withSlash(folder) + ".", O_RDONLY | O_DIRECTORY);
    if (!opened.isOpen())
        return false;
    if (!sync(opened, folder) && errno != EINVAL && errno != ENOTSUP)
        return false;
    return opened.close();
}

bool remove(const std::string& path) {
    if (!exists(path))
        return true;
    // The folder is flushed too, or the file could be back after a power cut.
    return permitted("remove", path) && ::unlink(path.c_str()) == 0 && flushFolderOf(path);
}

static bool moveTo(const std::string& from, const std::string& to) {
    // Needs no clearTheWay(), as setAside() has just picked a name that is free.
    return permitted("rename", to) && ::rename(from.c_str(), to.c_str()) == 0 && flushFolderOf(to);
}

std::string setAside(const std::string& path) {
    // A link counts as taken too, even when it leads nowhere.
    const auto taken = [](const std::string& name) {
        struct stat status;
        return ::lstat(name.c_str(), &status) == 0;
    };
    std::string aside = path + ".damaged";
    for (int copy = 2; taken(aside); ++copy)
        aside = path + "." + std::to_string(copy) + ".damaged";
    return moveTo(path, aside) ? aside : "";
}

// "a.json" is first written whole to "a.json.tmp" and flushed, then renamed. Without the flush
// before the rename, a power cut could leave the real name leading to an incomplete file. A ".tmp"
// left by an earlier crash is removed by the next write().
bool replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    return write(temporary, bytes) && rename(temporary, path);
}

void setStepHook(StepHook hook) {
    stepHook = std::move(hook);
}

bool hasStepHook() {
    return static_cast<bool>(stepHook);
}

void setSyncHook(SyncHook hook) {
    syncHook = std::move(hook);
}

} // namespace Engine::Files
