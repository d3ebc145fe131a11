#pragma once

#include "Common/CsvData.h"
#include "Engine/Core/Log.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The progress tables as the game installs them, and as the saves hold them. A save is read whole: the
// newest one whose every table is sound, and never rows of one beside rows of another.
namespace SavedProgress {

// A read-only copy of a table is missing or damaged: the installation is, and not the player's save. Hosts
// report it and stop.
struct InstallationError : Engine::ResourceError {
    using ResourceError::ResourceError;
};

using Tables = std::map<std::string, std::unique_ptr<CsvData>>;

// Reads and checks the installed copies of the progress tables, of every language. Throws an
// InstallationError that names the file and what is wrong with it.
void checkInstallation();

// The tables of one save, named by their files: the hint table of one language beside "Item.csv" and
// "Condition.csv". Rows and columns are the installed copy's; each row's flags are the save's, if it has
// the row. When the newest save is damaged in any way, the one before it is read and the damaged files are
// set aside; when no sound save is left, what the damaged one holds is played on only as far as the hints'
// order goes without a doubt.
Tables load(const std::vector<std::string>& fileNames);

} // namespace SavedProgress
