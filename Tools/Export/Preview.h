#pragma once

#include "Bitmap.h"
#include "Document.h"

#include <set>

namespace Export {

struct PreviewOptions {
    std::set<std::string> show, hide; // node names
    bool boxes = false;               // outline what takes touches
};

// Draws a view from its cut-outs, as it starts. Single pictures are looked for under `res`.
Bitmap preview(const fs::path& file, const fs::path& res, const Props& props, const PreviewOptions& options);

} // namespace Export
