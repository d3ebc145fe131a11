#pragma once

#include "Engine/Core/Log.h"
#include "Manager/ProgressTable.h"

#include <string>

// The read-only copies of the progress tables that ship with the game, checked against the lengths and
// checksums that the build wrote beside them.
namespace Installation {

// A read-only copy of a table is missing or damaged: the installation is, and not the player's save. Hosts
// report it and stop.
struct InstallationError : Engine::ResourceError {
    using ResourceError::ResourceError;
};

// Checks the installed copies of every progress table, of every language, and their rows against each other.
// Throws an InstallationError that names the file and what is wrong with it.
void check();

// An installed table, checked. Throws an InstallationError if it is not sound.
const ProgressTable::Table& table(const std::string& fileName);

// The version of the installed tables, which every save records: the checksum of their checksums.
const std::string& version();

} // namespace Installation
