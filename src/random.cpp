// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <chrono>

namespace {
// SplitMix64's finaliser: every input bit reaches every output bit.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
} // namespace

float EngineRandom::uniform()
{
    // 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>((engine_() ^ key_) >> 40) * (1.0f / 16777216.0f);
}

void EngineRandom::reseed()
{
    // The clock is folded into the running state rather than replacing it, so
    // two reseeds within one clock tick still lead to different cards; and a
    // key, unlike reseeding the whole twister, costs next to nothing per press.
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    key_ = mix(key_ ^ mix(now) ^ engine_());
}
