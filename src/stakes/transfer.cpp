// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer.h"

#include <QCoreApplication>
#include <QStringList>

#include "../cards/catalogue.h"
#include "../players/savefile.h"

namespace {

// Settles a finished match and supplies the stake screen's texts and choices. settleMatch() words
// the result, has TransferCard() move the stake between the two lists, then saves the new
// holdings. A list's count, not its length, says how many entries are cards, so list and count
// must change together.
class Transfer {
    Q_DECLARE_TR_FUNCTIONS(Transfer)
};

constexpr int Leaving = -1;   // marks the card that leaves the loser's list
// Above any card number, so the first unplaced entry always beats it; Taken is higher still and is
// never picked again.
constexpr int NoMinimum = 1000;
constexpr int Taken = 1001;   // an entry the sort has already placed

// Selection sort of the first n entries into a scratch list.
CardList sortedFirst(CardList &list, int n)
{
    CardList scratch(n);
    for (int i = 0; i < n; ++i) {
        Int16 minimum = NoMinimum;
        int p = 0;
        for (int j = 0; j < n; ++j) {
            if (list[j] < minimum) {
                minimum = list[j];
                p = j;
            }
        }
        scratch[i] = list[p];
        // The input is used up here, so the caller has to copy the sorted result back.
        list[p] = Taken;
    }
    return scratch;
}

} // namespace

void TransferCard(Int16 k, CardList &loser, Int16 &loserCount, CardList &winner, Int16 &winnerCount)
{
    const int n = loserCount.value();
    for (int i = 0; i < n; ++i)
        if (loser[i] == k)
            loser[i] = Leaving;
    // Leaving sorts first and is then skipped: giving up 7 from 5, 7, 9 sorts to -1, 5, 9 and
    // leaves 5, 9. Card k must be in the list, since the first sorted entry is dropped whatever it
    // is.
    const CardList s = sortedFirst(loser, n);
    for (int i = 0; i + 1 < n; ++i)
        loser[i] = s[i + 1];
    loserCount = loserCount - 1;

    const int m = winnerCount.value();
    setAt(winner, m, k);
    winnerCount = winnerCount + 1;
    const CardList t = sortedFirst(winner, m + 1);
    for (int i = 0; i <= m; ++i)
        winner[i] = t[i];
}

QString NoCardsMessage()
{
    return Transfer::tr("У Вас больше нет карт для ставки. Создайте нового игрока и начните игру заново");
}
QString AllCardsMessage()
{
    return Transfer::tr(
        "Вы выиграли все карты у компьютера, ему больше нечего поставить! Поздравляю, вы прошли игру.");
}
QString NoSelectionMessage() { return Transfer::tr("Выберите пожалуйста карту для ставки"); }

StakeChoice chooseStake(int listedCards, const QString &selected)
{
    // Tested before the selection, so a full deck ends the game even with nothing selected.
    if (listedCards == 36)
        return StakeChoice::AllCards;
    if (selected.isEmpty())
        return StakeChoice::NoSelection;
    return StakeChoice::Start;
}

QStringList stakeList(const Module1 &m)
{
    QStringList names;
    // Stops at the count: a slot past it can still hold Taken after a transfer.
    for (int i = 0; i < m.PlayerCardCount.value(); ++i)
        names.append(CardName(m.PlayerCards.at(i)));
    return names;
}

OutcomeResult settleMatch(Module1 &m, Outcome outcome)
{
    OutcomeResult r;
    if (outcome == Outcome::Won) {
        r.message = Transfer::tr("Поздравляю! Вы выиграли %1. Теперь это ваша карта.").arg(CardTitle(m.CompStake));
        TransferCard(CardIndex(m.CompStake), m.CompCards, m.CompCardCount, m.PlayerCards, m.PlayerCardCount);
    } else {
        r.message = Transfer::tr("Поражение. Вы проиграли %1. Теперь это карта компьютера").arg(CardTitle(m.PlayerStake));
        TransferCard(CardIndex(m.PlayerStake), m.PlayerCards, m.PlayerCardCount, m.CompCards, m.CompCardCount);
    }
    // The mask is taken after the transfer, so the save records the new owners.
    r.saveError = writeSave(m.PlayerName, CardsToMask(m), *m.Rnd);
    return r;
}
