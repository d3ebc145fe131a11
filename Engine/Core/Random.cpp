/*
 * Keeps one Mersenne Twister for the whole program, so equal seeds replay equal sequences.
 */
#include "Engine/Core/Random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937 generator;

} // namespace

void seed(uint32_t seed) {
    generator.seed(seed);
}

uint32_t next() {
    return generator();
}

} // namespace Engine::Random
