#pragma once

#include "Manager/Shorthand.h"

#include <type_traits>

// What a lock's face shows wherever it is drawn, on the lock itself or on a picture of it further off: the
// entry so far, or the answer once the lock is solved.
template <class Lock, class Table>
const Table& faceOf(const std::type_identity_t<Table>& current, const Table& correct) {
    return isComplate(Lock::CONDITION) ? correct : current;
}
