#pragma once

#include <map>
#include <string>

// The saved tables in the writable directory. Whenever the process dies, a later run reads either all the
// files of a save or none of them:
//
//   1. each file is written beside its place, as "Item.csv.new";
//   2. "Save.commit", which lists them, appears in one step. From here on the save counts;
//   3. each file that is in place moves aside, as "Item.csv.previous", and the new one takes its place;
//      then the list is removed.
//
// Whoever finds the list finishes step 3. Staged files without a list are leftovers, and are never read.
// So beside the current save lies the one before it, whole, for when the current one is found damaged.
namespace SaveFiles {

// From bare file names to their bytes.
using Batch = std::map<std::string, std::string>;

enum class Save { CURRENT, PREVIOUS };

// Anything larger is no table of ours.
inline constexpr size_t LARGEST_FILE = 1 << 20;

struct File {
    enum class Kind {
        MISSING,
        BYTES,
        // A folder, a link, a pipe or some other thing that is not a plain file, too large, or unreadable.
        UNUSABLE,
    };
    Kind kind = Kind::MISSING;
    std::string bytes;
};

// False, after a logged error that says why, if the disk refused.
bool write(const Batch& files);
File read(const std::string& name, Save save = Save::CURRENT);

// Moves the file out of the save, to a name ending in ".damaged" that no earlier copy has, and gives that
// name. Empty, after a logged error, if it could not.
std::string setAside(const std::string& name, Save save);
// Takes the file out of the save.
void remove(const std::string& name, Save save);

} // namespace SaveFiles
