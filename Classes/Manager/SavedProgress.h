#pragma once

#include "Common/CsvData.h"
#include "Engine/Core/Log.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The progress tables as the game installs them, and as its saves hold them. The saves are commits of the
// engine's CommitStore: each knows the length and checksum of every table it wrote, so a table is damaged
// when its bytes differ from what was written, whatever its shape. This side says only what the tables hold
// and which of their states can still be played to the end.
namespace SavedProgress {

// A read-only copy of a table is missing or damaged: the installation is, and not the player's save. Hosts
// report it and stop.
struct InstallationError : Engine::ResourceError {
    using ResourceError::ResourceError;
};

using Tables = std::map<std::string, std::unique_ptr<CsvData>>;

// Checks the installed copies of the progress tables, of every language, against the lengths and checksums
// that the build wrote beside them, and their rows against each other. Throws an InstallationError that
// names the file and what is wrong with it.
void checkInstallation();

// The tables of the newest save that is whole, named by their files: the hint table of one language beside
// "Item.csv" and "Condition.csv". When the newest save is damaged, the one before it is played on; when no
// whole save is left, every sound fact of the newest that cannot lead to a dead end. Either way the state
// arrived at is saved as a new commit before anything damaged is set aside, and the damage is logged.
Tables load(const std::vector<std::string>& fileNames);

// Commits the tables, named by their files, all or nothing. False, after a logged error, if the disk refused;
// the save before still stands.
bool save(const std::map<std::string, std::string>& files);

// The same, on a thread of its own, so that the disk keeps no frame waiting: the saves are made in order, and
// one that has not begun when another is asked for gives way to it. A save that changes nothing is not made.
void saveLater(const std::map<std::string, std::string>& files);
// Logs each failure of saveLater since the last call, as save does; whether there was one.
bool reportFailedSaves();
// Whether a save asked for is not yet made.
bool isSaving();
// Returns once every save asked for is on the disk, or has failed.
void finishSaves();

} // namespace SavedProgress
