#pragma once

#include <cstdint>

// The game's one source of chance. The host seeds it, so a run can be replayed.
namespace Engine::Random {

void seed(uint32_t seed);
uint32_t next();
inline int below(int limit) {
    return static_cast<int>(next() % limit);
}

} // namespace Engine::Random
