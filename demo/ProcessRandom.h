#pragma once

#include "Ports.h"

#include <cstdint>
#include <random>

// The one generator of the process. It is seeded once at start-up; a run never reseeds it, so
// consecutive runs continue one sequence.
class ProcessRandom final : public Random {
public:
    void seed(std::uint32_t seed);
    int draw(int range) override;

    static ProcessRandom& instance();
    // The low 32 bits of the high-resolution clock.
    static std::uint32_t clockSeed();

private:
    std::mt19937 m_engine;
};
