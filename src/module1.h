// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run state: everything that outlives a screen. One instance lives for the
// whole run and is handed to every screen.
#include <QList>
#include <QString>

#include "int16.h"
#include "random.h"

using CardList = QList<Int16>;

struct Module1 {
    // The player's and the computer's cards: only the first Count entries mean
    // anything; both stay in ascending card index.
    CardList PlayerCards;
    Int16 PlayerCardCount;
    CardList CompCards;
    Int16 CompCardCount;

    QString PlayerStake;
    QString CompStake;
    QString PlayerName;

    // The hand in play (positions 1..DealtCount live at index 0..DealtCount-1).
    CardList DealtCards;
    Int16 DealtCount;
    Int16 PlayerPoints;
    Int16 CompPoints;
    Int16 PlayerWins;
    Int16 CompWins;
    Int16 GameBalance;

    RandomSource *Rnd = nullptr;
};

// Write v at position i of a growable list, growing it with zeros as needed.
inline void setAt(CardList &list, int i, Int16 v)
{
    while (list.size() <= i)
        list.append(Int16(0));
    list[i] = v;
}
