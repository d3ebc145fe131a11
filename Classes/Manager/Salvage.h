#pragma once

#include "Manager/PuzzleChart.h"

#include <map>
#include <set>

// The progress of a save that is not whole, from what its copies still say: nothing in doubt is granted, and
// damage costs only the flags that it touched.
namespace Salvage {

struct Evidence {
    // Flags read from a table whose bytes are what was written: held as they are, unless they contradict
    // each other (tables of two moments), when what rests on the contradiction is undone.
    std::map<PuzzleChart::Fact, bool> sound;
    // Flags in doubt that are set, and proven so: the same in two copies, or set in an older copy that is
    // sound (progress is only ever added to within a stage).
    std::set<PuzzleChart::Fact> proven;
    // Flags in doubt that one copy has set, and nothing proves. They are not set unless a proven flag rests
    // on them; then, where a choice is to be made, they are the ones chosen.
    std::set<PuzzleChart::Fact> claimed;
};

// A state that play reaches: every sound and proven flag, and every flag that one of them rests on, which a
// later deed proves done. What cannot be kept beside a sound unset flag is undone, with all that rests on it.
PuzzleChart::State settle(const Evidence& evidence);

} // namespace Salvage
