// SPDX-License-Identifier: MIT
#include "engine/base/Random.h"

namespace engine {
namespace {

struct Generator {
    std::mt19937 engine{std::random_device{}()};
};

Generator& generator() {
    static Generator g;
    return g;
}

}  // namespace

std::mt19937& randomEngine() {
    return generator().engine;
}

void seedRandom(std::uint32_t seed) {
    generator().engine.seed(seed);
}

int randomInt(int a, int b) {
    std::uniform_int_distribution<int> dist(a, b);
    return dist(randomEngine());
}

}  // namespace engine
