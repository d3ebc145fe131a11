#pragma once

#include "Document.h"

namespace Export {

struct BuildResult {
    int exported = 0; // sources that had changed
    std::vector<std::string> errors;
};

// Brings the folder `out` up to date with the sources under `res`, on `jobs` threads.
BuildResult build(const fs::path& res, const Props& props, const fs::path& out, unsigned jobs);

} // namespace Export
