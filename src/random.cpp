#include "random.h"

#include <chrono>

float EngineRandom::uniform()
{
    // 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
}

void EngineRandom::reseed()
{
    // Mix the clock into the running state rather than replacing it, so two
    // reseeds within one clock tick still lead to different cards.
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seq{engine_(), engine_(), now, now >> 32};
    engine_.seed(seq);
}
