#pragma once

#include "Common/CsvData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The progress tables as the player's saves hold them. The saves are commits of the engine's CommitStore:
// each knows the length and checksum of every table it wrote, so a table is damaged when its bytes differ
// from what was written, whatever its shape. Whether a state of progress is one that play reaches is the
// puzzles' chart's to say.
namespace SavedProgress {

using Tables = std::map<std::string, std::unique_ptr<CsvData>>;

// The tables of the newest save that is whole and that play can have left, named by their files: "Item.csv",
// "Condition.csv" and the hint tables of every language. When the newest save is not, the one before it is
// played on; when no whole save is left, what its copies still prove. Either way the state arrived at is
// saved as a new commit before anything damaged is set aside, and the damage is logged.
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
