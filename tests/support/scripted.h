// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random source that hands out given numbers, so a test decides the cards.
#include <QList>
#include <cmath>
#include <stdexcept>

#include "random.h"

class ScriptedRandom : public RandomSource {
public:
    QList<float> values;
    int reseeds = 0;
    int draws = 0;
    // Once the script runs out: numbers spread over [0, 1) instead of an error.
    bool endless = false;

    float uniform() override
    {
        if (values.isEmpty() && endless) {
            ++draws;
            return static_cast<float>(std::fmod(draws * 0.6180339887, 1.0));
        }
        if (values.isEmpty())
            throw std::runtime_error("scripted random source ran out of numbers");
        ++draws;
        return values.takeFirst();
    }
    void reseed() override { ++reseeds; }

    // The number that draws card index c (1..36).
    static float forCard(int c) { return (c - 0.5f) / 36.0f; }
    void cards(std::initializer_list<int> indices)
    {
        for (int c : indices)
            values.append(forCard(c));
    }
};
