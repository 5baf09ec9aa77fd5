// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one process-wide generator; every game draw goes through it so a seeded run repeats.
std::mt19937& randomEngine();

// Seeds the generator once; without a call it is seeded from the random device on first use.
void seedRandom(std::uint32_t seed);

// A whole number drawn uniformly from the closed range [a, b].
int randomInt(int a, int b);

}  // namespace engine
