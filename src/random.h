// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one source of chance in the game: uniform numbers in [0, 1) and a
// reseed from the clock. Tests substitute a scripted source.
#include <cstdint>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float uniform() = 0;
    virtual void reseed() = 0;
};

// A 64-bit Mersenne twister whose output is mixed with a key; a reseed folds
// the clock into the key. Until the first reseed it runs from its fixed
// default state, so a run's earliest draws repeat between runs.
class EngineRandom final : public RandomSource {
public:
    float uniform() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
    std::uint64_t key_ = 0;
};
