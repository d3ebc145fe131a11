#pragma once

#include <map>
#include <optional>
#include <string>

// The saved tables in the writable directory. Whenever the process dies, a later run reads either all the
// files of a save or none of them:
//
//   1. each file is written beside its place, as "Item.csv.new";
//   2. "Save.commit", which lists them, appears in one step. From here on the save counts;
//   3. the files are renamed into place, and the list is removed.
//
// Whoever finds the list finishes step 3. Staged files without a list are leftovers, and are never read.
namespace SaveFiles {

// From bare file names to their bytes.
using Batch = std::map<std::string, std::string>;

// False, after a logged error, if the disk refused.
bool write(const Batch& files);
std::optional<std::string> read(const std::string& name);

// Leaves a copy of the file beside it, with ".damaged" added.
void keepDamagedCopy(const std::string& name);

} // namespace SaveFiles
