// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed 36-card deck: index 1..36 runs by rank (six to ace) and within a
// rank through diamonds, clubs, spades, hearts.
#include <QString>

#include "../int16.h"

constexpr int DeckSize = 36;

QString CardName(Int16 index);
Int16 CardIndex(const QString &name);
Int16 CardPoints(const QString &name);

// The letters that name a card's pictures: "img" + rank + suit (+ "Girl").
QString RankLetter(int index);
QString SuitLetter(int index);
QString FaceImageName(int index);
QString RewardImageName(int index);
