// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handing a staked card to the winner of a match, and the stake screen's choices.
#include <QString>

#include "../module1.h"

// Moves card k from the loser's list to the winner's; both stay in ascending order.
void TransferCard(Int16 k, CardList &loser, Int16 &loserCount, CardList &winner, Int16 &winnerCount);

// The stake screen's messages, in the language in use.
QString NoCardsMessage();
QString AllCardsMessage();
QString NoSelectionMessage();

enum class StakeChoice { AllCards, NoSelection, Start };
StakeChoice chooseStake(int listedCards, const QString &selected);

// The player's cards in the stake list's order, by their names (the keys the
// stake is handed on by; the list shows each as CardTitle()).
QStringList stakeList(const Module1 &m);

enum class Outcome { Won, Lost };
struct OutcomeResult {
    QString message;   // the outcome screen's caption text, in the language in use
    QString saveError; // empty when the collection is safely on disk
};
// Carries out a finished match: the staked card changes hands and the save file is rewritten.
OutcomeResult settleMatch(Module1 &m, Outcome outcome);
