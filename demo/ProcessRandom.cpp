/*
 * Holds the process-wide Mersenne Twister and draws uniform numbers from it.
 */
#include "ProcessRandom.h"

#include <chrono>

void ProcessRandom::seed(std::uint32_t seed) {
    m_engine.seed(seed);
}

int ProcessRandom::draw(int range) {
    // A range of 0 would give the distribution inverted bounds, which is undefined; returning
    // early also leaves the engine's sequence unmoved.
    if (range <= 1)
        return 0;
    std::uniform_int_distribution<int> distribution(0, range - 1);
    return distribution(m_engine);
}

ProcessRandom& ProcessRandom::instance() {
    static ProcessRandom generator;
    return generator;
}

std::uint32_t ProcessRandom::clockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu);
}
