// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules.h"

#include "../cards/catalogue.h"

#include <algorithm>

namespace Rules {

// The constants in rules.h hold source texts; translating at each use gives the language in use at
// that moment.
QString text(const char *source) { return QCoreApplication::translate("Rules", source); }

QString placeholder(const char *prefix) { return text(prefix) + u'-'; }

QString pointsText(Int16 points) { return text(PointsPrefix) + QString::number(points.value()); }
QString winsText(Int16 wins) { return text(WinsPrefix) + QString::number(wins.value()); }
QString balanceText(Int16 balance) { return text(BalancePrefix) + QString::number(balance.value()); }

// Draws over all 36 cards and tries again while the card is among the first k, which leaves the
// remaining cards equally likely for an even generator. With k = 0 the first draw is accepted.
Int16 drawCard(Module1 &m, Int16 k)
{
    for (;;) {
        const double u = m.Rnd->uniform();
        // For u from 0 up to but not including 1, the cast cuts the value to 1..36: u = 0.5 gives
        // 19.
        const Int16 candidate = static_cast<int>(u * 36 + 1);
        bool taken = false;
        for (int i = 0; i < k.value() && !taken; ++i)
            taken = m.DealtCards.value(i) == candidate;
        if (!taken)
            return candidate;
    }
}

namespace {

enum class Side { Player, Comp };

// Draws a card, appends it to the hand and adds it to its side's total.
QString dealTo(Module1 &m, Side side, Int16 k, bool first)
{
    // k has to be the number of cards already dealt, or a card could come twice. deal passes 0 to
    // 3 after resetting the count; hit and stand pass DealtCount as it is before this call raises
    // it.
    const Int16 card = drawCard(m, k);
    m.DealtCount += 1;
    setAt(m.DealtCards, m.DealtCount.value() - 1, card);
    const QString name = CardName(card);
    Int16 &total = side == Side::Player ? m.PlayerPoints : m.CompPoints;
    // The first card of a side replaces the total left from the previous hand, so no separate
    // reset is needed.
    total = first ? CardPoints(name) : total + CardPoints(name);
    return name;
}

// Writes 0, which is no card index. DealtCount itself stays as it was until the next deal sets it
// to 0.
void clearHand(Module1 &m)
{
    for (int i = 0; i < m.DealtCount.value(); ++i)
        setAt(m.DealtCards, i, 0);
}

// The steps every decided hand shares: win count, balance, emptied hand, labels.
void finish(Module1 &m, Step &s, Ending e)
{
    s.ending = e;
    bool playerWon = false;
    bool compWon = false;
    switch (e) {
    case Ending::PlayerTwoAces:
    case Ending::PlayerFiveCards:
    case Ending::CompBust:
    case Ending::PlayerHigher:
        playerWon = true;
        break;
    case Ending::CompTwoAces:
    case Ending::PlayerBust:
    case Ending::CompFiveCards:
    case Ending::CompHigher:
        compWon = true;
        break;
    // A tie adds no win, so the balance and its label stay as they are.
    case Ending::Tie:
    case Ending::None:
        break;
    }
    if (playerWon) {
        m.PlayerWins += 1;
        s.labels.playerWins = winsText(m.PlayerWins);
    }
    if (compWon) {
        m.CompWins += 1;
        s.labels.compWins = winsText(m.CompWins);
    }
    if (playerWon || compWon) {
        // Worked out afresh from both win counts: 3 wins against 4 losses give 2 * 3 - 4 = 2.
        m.GameBalance = Int16(2) * m.PlayerWins - m.CompWins;
        s.labels.balance = balanceText(m.GameBalance);
    }
    clearHand(m);

    // The point totals are still those of this hand, as clearHand empties just the card list.
    const QString player = pointsText(m.PlayerPoints);
    const QString comp = pointsText(m.CompPoints);
    // Reveal is set here for the two endings that need it outside stand, which sets it for all of
    // its own. After a win by two aces or five cards the computer's first two cards stay covered.
    switch (e) {
    case Ending::PlayerTwoAces: s.labels.playerPoints = player + text(TwoAcesSuffix); break;
    case Ending::CompTwoAces: s.labels.compPoints = comp + text(TwoAcesSuffix); s.reveal = true; break;
    case Ending::PlayerBust: s.labels.playerPoints = player + text(BustSuffix); s.labels.compPoints = comp; s.reveal = true; break;
    case Ending::PlayerFiveCards: s.labels.playerPoints = player + text(FiveCardsSuffix); break;
    case Ending::CompBust: s.labels.compPoints = comp + text(BustSuffix); break;
    case Ending::CompFiveCards: s.labels.compPoints = comp + text(FiveCardsSuffix); break;
    case Ending::PlayerHigher:
    // The player's points are already on the label from the deal or the last hit, so the
    // computer's total is enough.
    case Ending::CompHigher: s.labels.compPoints = comp; break;
    case Ending::Tie: s.labels.playerPoints = player + text(TieSuffix); s.labels.compPoints = comp + text(TieSuffix); break;
    case Ending::None: break;
    }
}

} // namespace

void PlayerBust(Module1 &m, Step &s) { finish(m, s, Ending::PlayerBust); }
void CompBust(Module1 &m, Step &s) { finish(m, s, Ending::CompBust); }

void startMatch(Module1 &m)
{
    m.CompWins = 0;
    m.PlayerWins = 0;
    m.GameBalance = 0;
    m.Rnd->reseed();
    const int n = m.CompCardCount.value();
    Q_ASSERT(n >= 1); // the stake screen never opens the table without a computer card
    // For a draw below 1 the result stays within 0..n-1: n = 3 and 0.5 give 1.
    const int p = static_cast<int>(n * static_cast<double>(m.Rnd->uniform()));
    m.CompStake = CardName(m.CompCards.at(p));
}

// Two cards to the player, then two to the computer, then the check for two aces. The hand stays
// open unless one side has them.
Step deal(Module1 &m)
{
    Step s;
    // Replaces the total of the last hand, so the computer's points stay unknown until this one is
    // decided.
    s.labels.compPoints = placeholder(PointsPrefix);
    m.DealtCount = 0;
    m.DealtCards.reserve(10); // a hand never holds more
    m.Rnd->reseed();
    s.cards.append({Moe1, dealTo(m, Side::Player, 0, true)});
    s.cards.append({Moe2, dealTo(m, Side::Player, 1, false)});
    s.cards.append({Comp1, dealTo(m, Side::Comp, 2, true)});
    s.cards.append({Comp2, dealTo(m, Side::Comp, 3, false)});
    s.labels.playerPoints = pointsText(m.PlayerPoints);
    // An ace is worth 11 and no card more, so 22 from two cards means two aces. The player is
    // tested first and wins when both sides have them.
    if (m.PlayerPoints == 22)
        finish(m, s, Ending::PlayerTwoAces);
    else if (m.CompPoints == 22)
        finish(m, s, Ending::CompTwoAces);
    return s;
}

Step hit(Module1 &m)
{
    Step s;
    m.Rnd->reseed();
    // Read before the draw raises the count. Four cards are out after a deal and the computer
    // draws only in stand, so counts 4, 5 and 6 give Moe3, Moe4 and Moe5.
    const Slot slot = static_cast<Slot>(Moe3 + (m.DealtCount.value() - 4));
    s.cards.append({slot, dealTo(m, Side::Player, m.DealtCount, false)});
    // Tested before the five-card rule: a fifth card that takes the total over 21 loses.
    if (m.PlayerPoints > 21) {
        PlayerBust(m, s);
        return s;
    }
    s.labels.playerPoints = pointsText(m.PlayerPoints);
    // Seven cards are the computer's two and the player's five.
    if (m.DealtCount == 7)
        finish(m, s, Ending::PlayerFiveCards);
    return s;
}

// The computer's turn: it draws until it has 18 or more, up to three cards, so 12 and then a six
// stops at 18. Every path ends in finish, and a bust returns early so the hand is not decided
// twice.
Step stand(Module1 &m)
{
    Step s;
    s.reveal = true;
    int drawn = 0;
    for (Slot slot : {Comp3, Comp4, Comp5}) {
        if (m.CompPoints >= 18)
            break;
        m.Rnd->reseed();
        s.cards.append({slot, dealTo(m, Side::Comp, m.DealtCount, false)});
        ++drawn;
        if (m.CompPoints > 21) {
            CompBust(m, s);
            return s;
        }
    }
    // A third card without a bust makes five in all and wins before totals are compared, even
    // against a higher player total.
    if (drawn == 3)
        finish(m, s, Ending::CompFiveCards);
    else if (m.PlayerPoints > m.CompPoints)
        finish(m, s, Ending::PlayerHigher);
    else if (m.PlayerPoints < m.CompPoints)
        finish(m, s, Ending::CompHigher);
    else
        finish(m, s, Ending::Tie);
    return s;
}

Cover coverFor(Int16 balance)
{
    // The lower edge stays at 6660 twips while the top moves down by 485 a point: balance 0 gives
    // 840 and 5820, balance 4 gives 2780 and 3880, and 12 leaves height 0. The clamp keeps the
    // full cover below 0 and stops a height below zero above 12.
    const int b = std::clamp(balance.value(), 0, 12);
    return {840 + 485 * b, 5820 - 485 * b};
}

MatchEnd matchEnd(Int16 balance)
{
    // A win adds 2, so the balance can pass 12 without touching it, from 11 to 13.
    if (balance >= 12)
        return MatchEnd::Won;
    if (balance <= -6)
        return MatchEnd::Lost;
    return MatchEnd::None;
}

namespace {
// What ended the hand, and who won it, in a sentence.
QString endingSaying(Ending e)
{
    switch (e) {
    //: Said to a screen reader as a hand ends.
    case Ending::PlayerTwoAces: return text(QT_TRANSLATE_NOOP("Rules", "Два туза: руку выиграли вы."));
    //: Said to a screen reader as a hand ends.
    case Ending::CompTwoAces: return text(QT_TRANSLATE_NOOP("Rules", "Два туза у компьютера: руку выиграл компьютер."));
    //: Said to a screen reader as a hand ends.
    case Ending::PlayerBust: return text(QT_TRANSLATE_NOOP("Rules", "Перебор: руку выиграл компьютер."));
    //: Said to a screen reader as a hand ends.
    case Ending::PlayerFiveCards: return text(QT_TRANSLATE_NOOP("Rules", "5 карт: руку выиграли вы."));
    //: Said to a screen reader as a hand ends.
    case Ending::CompBust: return text(QT_TRANSLATE_NOOP("Rules", "У компьютера перебор: руку выиграли вы."));
    //: Said to a screen reader as a hand ends.
    case Ending::CompFiveCards: return text(QT_TRANSLATE_NOOP("Rules", "5 карт у компьютера: руку выиграл компьютер."));
    //: Said to a screen reader as a hand ends.
    case Ending::PlayerHigher: return text(QT_TRANSLATE_NOOP("Rules", "Руку выиграли вы."));
    //: Said to a screen reader as a hand ends.
    case Ending::CompHigher: return text(QT_TRANSLATE_NOOP("Rules", "Руку выиграл компьютер."));
    //: Said to a screen reader as a hand ends: neither side wins it.
    case Ending::Tie: return text(QT_TRANSLATE_NOOP("Rules", "Ничья."));
    case Ending::None: break;
    }
    return {};
}
} // namespace

QStringList saying(const Step &step, const std::array<QString, 2> &faceDown, const Module1 &m)
{
    QStringList mine, backs, theirs;
    for (const PlacedCard &card : step.cards) {
        if (card.slot < Comp1)
            mine << CardTitle(card.name);
        else if (dealtFaceDown(card.slot))
            backs << BackName();
        else
            theirs << CardTitle(card.name);
    }
    QStringList lines;
    //: Between the cards a screen reader names in one sentence.
    const QString comma = QCoreApplication::translate("Rules", ", ");
    if (!mine.isEmpty())
        //: Said to a screen reader: the cards just dealt to the player (%1, a list).
        lines << QCoreApplication::translate("Rules", "Вам: %1.").arg(mine.join(comma));
    // The player's total at every step, changed or not, and the computer's
    // only once its cards are face up.
    //: Said to a screen reader: the player's total.
    lines << QCoreApplication::translate("Rules", "Ваши очки: %1.").arg(m.PlayerPoints.value());
    //: Said to a screen reader: the cards just dealt to the computer, a covered one as the back.
    const char *toComputer = QT_TRANSLATE_NOOP("Rules", "Компьютеру: %1.");
    if (!backs.isEmpty())
        lines << text(toComputer).arg(backs.join(comma));
    if (step.reveal)
        //: Said to a screen reader: the computer's two covered cards, now turned face up.
        lines << QCoreApplication::translate("Rules", "Открыты карты компьютера: %1.")
                     .arg(CardTitle(faceDown[0]) + comma + CardTitle(faceDown[1]));
    if (!theirs.isEmpty())
        lines << text(toComputer).arg(theirs.join(comma));
    if (step.reveal)
        //: Said to a screen reader: the computer's total, once its cards are face up.
        lines << QCoreApplication::translate("Rules", "Очки компьютера: %1.").arg(m.CompPoints.value());
    if (step.handOver()) {
        lines << endingSaying(step.ending);
        //: Said to a screen reader after each hand: the balance, as its label shows it.
        lines << QCoreApplication::translate("Rules", "Игровой баланс: %1.").arg(m.GameBalance.value());
    }
    return lines;
}

} // namespace Rules
