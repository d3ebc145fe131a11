#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

// The folder that holds "res". Search paths count from it.
void setResourceRoot(std::string_view folder);
void addSearchPath(std::string_view path);
// The full path of a resource, from the first search path that has it as a regular file (a link to one
// counts); empty if none does. A folder, a pipe or a device in a resource's place is passed over.
std::string find(std::string_view name);
// The same, but the first time that one is not there it is logged as missing, with the name that the game
// asked for if that differs: "The sound bgm.ogg is missing (asked for as bgm.mp3)".
std::string find(std::string_view name, std::string_view kind, std::string_view askedFor = {});

// Creates the folder if need be. Throws std::runtime_error, with a line for the player that names the
// folder, if it is not given, is a file, cannot be made or cannot be written in.
void setWritableDirectory(std::string_view folder);
// Ends with a slash.
const std::string& writableDirectory();

// Held from its making to its end, unless another process held the same folder's lock first. A process
// that dies lets go of it. Where the file system cannot lock, a warning is logged and nobody is kept out.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    bool isTakenElsewhere() const { return taken_; }

private:
    int descriptor_;
    bool taken_ = false;
};

bool exists(const std::string& path);

constexpr size_t LARGEST_FILE = 64 << 20;
// Whether a link in a file's place counts as the file it leads to. The game's own saves never follow one.
enum class Links { FOLLOW, REFUSE };
// A regular file whole. Nothing if it is missing, is anything but a regular file (which is never opened,
// so a pipe cannot keep the game waiting) or holds more than `limit` bytes; whatIsWrong(errno) then says
// which.
std::optional<std::string> read(const std::string& path, size_t limit = LARGEST_FILE,
                                Links links = Links::FOLLOW);
// For a log line after a failed read: "is missing", "is not a regular file", "is too large"...
std::string whatIsWrong(int error);

// Each of these is on the disk, folder entry included, when it returns true; with `Folder::LATER` the file's
// bytes are, but its entry in the folder is only once syncFolder() has returned true for that folder. After
// false, errno says why: a failure to flush or close counts too. Neither follows a link at the name it writes
// to, and whatever is in the way there that is not a regular file (a folder, a pipe, a device, a link) is set
// aside first, as a damaged file is. A file that write() finds at its name is replaced by a new one, never
// written into, so that a hard link to it is left as it was.
enum class Folder { NOW, LATER };
bool write(const std::string& path, std::string_view bytes, Folder folder = Folder::NOW);
bool rename(const std::string& from, const std::string& to, Folder folder = Folder::NOW);
bool syncFolder(const std::string& folder);
// A file that is not there counts as removed.
bool remove(const std::string& path);
// Moves a damaged file out of the way, to the first of "Name.damaged", "Name.2.damaged", ... that is free,
// so that no earlier copy is ever overwritten, and gives that path. Empty, with errno set, if it could not.
std::string setAside(const std::string& path);
// Leaves the old contents or the new, whenever the process dies.
bool replace(const std::string& path, std::string_view bytes);

// For tests of what a kill or a full disk leaves behind. It is asked before each step that changes the disk
// ("create", "write" twice for the two halves of a file, "rename", "remove"); false makes that step fail.
using StepHook = std::function<bool(std::string_view step, const std::string& path)>;
void setStepHook(StepHook hook);
bool hasStepHook();
// For measuring: it is called before each sync of a file or a folder, with its path.
using SyncHook = std::function<void(const std::string& path)>;
void setSyncHook(SyncHook hook);

} // namespace Engine::Files
