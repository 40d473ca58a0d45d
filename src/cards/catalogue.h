// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed 36-card deck: index 1..36 runs by rank (six to ace) and within a
// rank through diamonds, clubs, spades, hearts.
#include <QString>

#include "../int16.h"

constexpr int DeckSize = 36;

// A card's name is its key: what the stake list hands on, what the pictures
// are found by. It is the Russian text ("Дама пики") in every language.
QString CardName(Int16 index);
Int16 CardIndex(const QString &name);
Int16 CardPoints(const QString &name);
// The name as the player reads it, in the language in use ("Queen of spades");
// a text that names no card comes back as it is.
QString CardTitle(const QString &name);
// What a screen reader hears for a card seen from the back, in the language in use.
QString BackName();

// The letters that name a card's pictures: "img" + rank + suit (+ "Girl").
QString RankLetter(int index);
QString SuitLetter(int index);
QString FaceImageName(int index);
QString RewardImageName(int index);
