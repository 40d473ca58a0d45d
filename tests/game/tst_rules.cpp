// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "cards/catalogue.h"
#include "game/rules.h"
#include "scripted.h"

using namespace Rules;
// Plays hands of the card game from scripted draws, with no window, and compares the ending,
// captions, score and leftover state with tables of expected results. A ScriptedRandom reaches the
// rules through the Rnd pointer of Module1; deal(), hit() and stand() then change that Module1 and
// return Steps, whose label writes Shown folds into the final captions. Other slots check
// reseeding, repeated draws, the computer's stake, the cover's geometry, the match limits and
// integer overflow. A hand begins with deal(), and its script must list the cards in the order
// they are drawn.
Q_DECLARE_METATYPE(Rules::Ending)
Q_DECLARE_METATYPE(Rules::MatchEnd)

namespace {

// The captions a table would show, folded from the steps' label writes.
struct Shown {
    QString playerPoints = placeholder(PointsPrefix), playerWins = placeholder(WinsPrefix);
    QString compPoints = placeholder(PointsPrefix), compWins = placeholder(WinsPrefix), balance = placeholder(BalancePrefix);
    // An unset label leaves the caption as it is, so a later step replaces just the captions it
    // carries.
    void take(const Labels &l)
    {
        if (l.playerPoints) playerPoints = *l.playerPoints;
        if (l.playerWins) playerWins = *l.playerWins;
        if (l.compPoints) compPoints = *l.compPoints;
        if (l.compWins) compWins = *l.compWins;
        if (l.balance) balance = *l.balance;
    }
    // The order is that of the labels column in hands_data(), not that of the fields above,
    // because the two lists are compared by position.
    QStringList all() const { return {playerPoints, compPoints, playerWins, compWins, balance}; }
};

QString pts(int n, const QString &suffix = {}) { return PointsPrefix + QString::number(n) + suffix; }

} // namespace

// The slots share no state: those that play build their own Module1 and script, so they can run
// alone or in any order.
class TstRules : public QObject {
    Q_OBJECT
private slots:
    void hands_data()
    {
        // Two cards go to the player, two to the computer, then come the player's hits and last
        // the computer's draws. The rows show the points: 1 and 2 count 6 each, 13 and 14 count 9,
        // 17 to 19 count 10, 21 to 24 count 2, 25 and 26 count 3, 33 and 34 count 11.
        QTest::addColumn<QList<int>>("cards");       // card indices in the order drawn
        QTest::addColumn<QString>("actions");        // d = deal, h = hit, s = stand
        QTest::addColumn<int>("startWins");          // player's wins before the hand
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<QStringList>("labels");     // player points, comp points, player wins, comp wins, balance
        QTest::addColumn<int>("balance");
        QTest::addColumn<bool>("reveal");
        QTest::addColumn<int>("dealt");              // DealtCount left after the hand

        // Expected where the hand leaves a caption alone: the loser's wins, the computer's points
        // while its cards stay hidden, and the wins and balance in a tie.
        const QString P = placeholder(PointsPrefix), W = placeholder(WinsPrefix), B = placeholder(BalancePrefix);
        auto wins = [](int n) { return winsText(n); };
        auto bal = [](int n) { return balanceText(n); };

        QTest::newRow("player's two aces") << QList<int>{33, 34, 17, 18} << "d" << 0 << Ending::PlayerTwoAces
            << QStringList{pts(22, TwoAcesSuffix), P, wins(1), W, bal(2)} << 2 << false << 4;
        // Both sides hold 22, but the player's pair decides first, so the computer's cards are not
        // revealed.
        QTest::newRow("both sides' two aces") << QList<int>{33, 34, 35, 36} << "d" << 0 << Ending::PlayerTwoAces
            << QStringList{pts(22, TwoAcesSuffix), P, wins(1), W, bal(2)} << 2 << false << 4;
        QTest::newRow("computer's two aces") << QList<int>{17, 18, 33, 34} << "d" << 0 << Ending::CompTwoAces
            << QStringList{pts(20), pts(22, TwoAcesSuffix), W, wins(1), bal(-1)} << -1 << true << 4;
        QTest::newRow("bust on the third card") << QList<int>{17, 18, 1, 2, 19} << "dh" << 0 << Ending::PlayerBust
            << QStringList{pts(30, BustSuffix), pts(12), W, wins(1), bal(-1)} << -1 << true << 5;
        QTest::newRow("bust on the fourth card") << QList<int>{21, 22, 1, 2, 13, 14} << "dhh" << 0 << Ending::PlayerBust
            << QStringList{pts(22, BustSuffix), pts(12), W, wins(1), bal(-1)} << -1 << true << 6;
        // The hits take 12 to 14, 17 and 23. A bust outranks the five-card win, so the fifth card
        // can still lose.
        QTest::newRow("bust on the fifth card") << QList<int>{1, 2, 17, 18, 21, 25, 3} << "dhhh" << 0 << Ending::PlayerBust
            << QStringList{pts(23, BustSuffix), pts(20), W, wins(1), bal(-1)} << -1 << true << 7;
        // 2 + 3 + 2 + 3 + 11 makes 21 on the fifth card, which ends the hand by itself, hence no
        // "s" in the actions.
        QTest::newRow("five cards at exactly 21") << QList<int>{21, 25, 1, 2, 22, 26, 33} << "dhhh" << 0 << Ending::PlayerFiveCards
            << QStringList{pts(21, FiveCardsSuffix), P, wins(1), W, bal(2)} << 2 << false << 7;
        QTest::newRow("21 and one more card busts") << QList<int>{33, 17, 1, 2, 21} << "dh" << 0 << Ending::PlayerBust
            << QStringList{pts(23, BustSuffix), pts(12), W, wins(1), bal(-1)} << -1 << true << 5;
        QTest::newRow("computer stands on 18 at once") << QList<int>{17, 18, 13, 14} << "ds" << 0 << Ending::PlayerHigher
            << QStringList{pts(20), pts(18), wins(1), W, bal(2)} << 2 << true << 4;
        // 8 + 9 makes 17 and the computer must draw; the 6 takes it to 23. Together with the row
        // above this pins its limit between 17 and 18.
        QTest::newRow("computer draws on 17 and busts") << QList<int>{17, 18, 9, 13, 1} << "ds" << 0 << Ending::CompBust
            << QStringList{pts(20), pts(23, BustSuffix), wins(1), W, bal(2)} << 2 << true << 5;
        QTest::newRow("computer's five cards beat 21") << QList<int>{33, 17, 21, 22, 23, 24, 25} << "ds" << 0 << Ending::CompFiveCards
            << QStringList{pts(21), pts(11, FiveCardsSuffix), W, wins(1), bal(-1)} << -1 << true << 7;
        // The computer goes from 8 to 10, 12 and 22: on its fifth card, too, the bust comes before
        // the five-card win.
        QTest::newRow("computer busts on its third extra card") << QList<int>{17, 18, 1, 21, 22, 23, 19} << "ds" << 0 << Ending::CompBust
            << QStringList{pts(20), pts(22, BustSuffix), wins(1), W, bal(2)} << 2 << true << 7;
        QTest::newRow("computer higher") << QList<int>{13, 1, 17, 14} << "ds" << 0 << Ending::CompHigher
            << QStringList{pts(15), pts(19), W, wins(1), bal(-1)} << -1 << true << 4;
        QTest::newRow("computer higher after drawing") << QList<int>{13, 1, 21, 25, 22, 17, 26} << "dhs" << 0 << Ending::CompHigher
            << QStringList{pts(17), pts(18), W, wins(1), bal(-1)} << -1 << true << 7;
        QTest::newRow("tie") << QList<int>{17, 13, 18, 14} << "ds" << 0 << Ending::Tie
            << QStringList{pts(19, TieSuffix), pts(19, TieSuffix), W, W, B} << 0 << true << 4;
        // Six wins to one start at 2 × 6 - 1 = 11, and the seventh gives 14 - 1 = 13, so a win can
        // step over 12.
        QTest::newRow("win at balance 11 gives 13") << QList<int>{17, 18, 13, 14} << "ds" << 6 << Ending::PlayerHigher
            << QStringList{pts(20), pts(18), wins(7), W, bal(13)} << 13 << true << 4;
    }
    void hands()
    {
        QFETCH(QList<int>, cards);
        QFETCH(QString, actions);
        QFETCH(int, startWins);
        QFETCH(Ending, ending);
        QFETCH(QStringList, labels);
        QFETCH(int, balance);
        QFETCH(bool, reveal);
        QFETCH(int, dealt);

        ScriptedRandom rnd;
        for (int c : cards)
            rnd.values.append(ScriptedRandom::forCard(c));
        Module1 m;
        m.Rnd = &rnd;
        m.PlayerWins = startWins;
        m.CompWins = 1 * (startWins > 0);
        m.GameBalance = Int16(2) * m.PlayerWins - m.CompWins;

        Shown shown;
        bool revealed = false;
        // A fresh Step must read as a hand still going, because handOver() is asked before the
        // first action too.
        Step last;
        QList<int> dealtCards;
        for (QChar a : actions) {
            QVERIFY2(!last.handOver(), "the hand ended before the last action");
            last = a == u'd' ? deal(m) : a == u'h' ? hit(m) : stand(m);
            for (const PlacedCard &c : last.cards)
                dealtCards.append(CardIndex(c.name).value());
            shown.take(last.labels);
            revealed |= last.reveal;
        }
        QCOMPARE(last.ending, ending);
        QCOMPARE(shown.all(), labels);
        QCOMPARE(m.GameBalance.value(), balance);
        QCOMPARE(m.GameBalance, Int16(2) * m.PlayerWins - m.CompWins);
        QCOMPARE(revealed, reveal);
        QCOMPARE(dealtCards, cards);
        QCOMPARE(m.DealtCount.value(), dealt);
        // The count survives the hand, but the slots it covers must be back at 0.
        for (int i = 0; i < dealt; ++i)
            QCOMPARE(m.DealtCards.at(i).value(), 0);
        // A value left over would mean that fewer cards were drawn than the row lists.
        QCOMPARE(rnd.values.size(), 0);
    }

    void reseedsAtTheDealEachHitAndEachComputerCard()
    {
        ScriptedRandom rnd;
        rnd.cards({1, 2, 21, 25, 3, 22, 26, 23});
        Module1 m;
        m.Rnd = &rnd;
        deal(m);
        QCOMPARE(rnd.reseeds, 1);
        hit(m);
        QCOMPARE(rnd.reseeds, 2);
        stand(m); // the computer draws three cards: 5 + 2 + 3 + 2
        QCOMPARE(rnd.reseeds, 5);
    }

    void noCardTwiceInAHand()
    {
        // Each repeat of a card already dealt is drawn again, never dealt.
        ScriptedRandom rnd;
        // The deal takes 5, skips 5 and takes 6, skips 5 and 6 and takes 7, skips 7, 6 and 5 and
        // takes 8. The hit skips 5 and takes 9.
        rnd.cards({5, 5, 6, 5, 6, 7, 7, 6, 5, 8, 5, 9});
        Module1 m;
        m.Rnd = &rnd;
        Step s = deal(m);
        QList<PlacedCard> expected{{Moe1, CardName(5)}, {Moe2, CardName(6)}, {Comp1, CardName(7)}, {Comp2, CardName(8)}};
        QCOMPARE(QList<PlacedCard>(s.cards.begin(), s.cards.end()), expected);
        s = hit(m);
        QCOMPARE(QList<PlacedCard>(s.cards.begin(), s.cards.end()), (QList<PlacedCard>{{Moe3, CardName(9)}}));
        // One reseed for the deal and one for the hit: drawing again after a repeat does not
        // reseed.
        QCOMPARE(rnd.reseeds, 2);
        QVERIFY(rnd.values.isEmpty());
    }

    void earlierHandsDoNotBlockCards()
    {
        ScriptedRandom rnd;
        // The same four cards twice: if the first hand still counted, 17 would be passed over as a
        // repeat.
        rnd.cards({17, 18, 13, 14, 17, 18, 13, 14});
        Module1 m;
        m.Rnd = &rnd;
        deal(m);
        stand(m);
        const Step s = deal(m);
        QCOMPARE(s.cards.first().name, CardName(17));
    }

    void computerStake_data()
    {
        QTest::addColumn<QList<int>>("compCards");
        QTest::addColumn<float>("u");
        QTest::addColumn<int>("staked");
        QList<int> all;
        for (int i = 5; i <= 36; ++i)
            all.append(i);
        QTest::newRow("first of 32") << all << 0.0f << 5;
        // The largest float below 1: times 32 it stays just under 32, which truncates to place 31,
        // counted from 0, where card 36 lies. Rounding up would run past the end.
        QTest::newRow("last of 32") << all << 0.99999994f << 36;
        QTest::newRow("middle") << all << 0.5f << 21;
        QTest::newRow("one card") << QList<int>{12} << 0.99999994f << 12;
    }
    void computerStake()
    {
        QFETCH(QList<int>, compCards);
        QFETCH(float, u);
        QFETCH(int, staked);
        ScriptedRandom rnd;
        rnd.values = {u};
        Module1 m;
        m.Rnd = &rnd;
        for (int c : compCards)
            m.CompCards.append(c);
        m.CompCardCount = compCards.size();
        m.CompCards.append(99); // storage beyond the count means nothing
        // Leftovers of an earlier match, nonzero so that the clearing done by startMatch() can be
        // seen.
        m.PlayerWins = 3;
        m.CompWins = 2;
        m.GameBalance = 4;
        startMatch(m);
        QCOMPARE(m.CompStake, CardName(staked));
        QCOMPARE(rnd.reseeds, 1);
        QCOMPARE(m.PlayerWins.value() + m.CompWins.value() + m.GameBalance.value(), 0);
    }

    void cover_data()
    {
        QTest::addColumn<int>("balance");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("height");
        QTest::newRow("-6") << -6 << 840 << 5820;
        QTest::newRow("-1") << -1 << 840 << 5820;
        QTest::newRow("0") << 0 << 840 << 5820;
        QTest::newRow("1") << 1 << 1325 << 5335;
        // Each point from 0 to 12 moves the top down 485 and shortens the cover by 485, keeping
        // the bottom at 6660: here 840 + 6 × 485 = 3750. Outside that range the nearest end
        // applies.
        QTest::newRow("6") << 6 << 3750 << 2910;
        QTest::newRow("11") << 11 << 6175 << 485;
        QTest::newRow("12") << 12 << 6660 << 0;
        QTest::newRow("13") << 13 << 6660 << 0;
    }
    void cover()
    {
        QFETCH(int, balance);
        QFETCH(int, top);
        QFETCH(int, height);
        const Cover c = coverFor(balance);
        QCOMPARE(c.top, top);
        QCOMPARE(c.height, height);
    }

    void matchEnds_data()
    {
        QTest::addColumn<int>("balance");
        QTest::addColumn<MatchEnd>("end");
        QTest::newRow("-7") << -7 << MatchEnd::Lost;
        QTest::newRow("-6") << -6 << MatchEnd::Lost;
        QTest::newRow("-5") << -5 << MatchEnd::None;
        QTest::newRow("0") << 0 << MatchEnd::None;
        QTest::newRow("11") << 11 << MatchEnd::None;
        QTest::newRow("12") << 12 << MatchEnd::Won;
        // The limits hold when passed as well as when met, since a win at 11 lands on 13.
        QTest::newRow("13") << 13 << MatchEnd::Won;
    }
    void matchEnds()
    {
        QFETCH(int, balance);
        QFETCH(MatchEnd, end);
        QCOMPARE(matchEnd(balance), end);
    }

    void winCountOverflowIsAnError()
    {
        ScriptedRandom rnd;
        rnd.cards({17, 18, 13, 14});
        Module1 m;
        m.Rnd = &rnd;
        // The win makes 16384, and twice that is 32768, one more than an Int16 holds. The balance
        // itself would be 32768 - 32767 = 1, so it is the product that must be checked, not just
        // the result.
        m.PlayerWins = 16383;
        m.CompWins = 32767;
        deal(m);
        QVERIFY_THROWS_EXCEPTION(OverflowError, stand(m)); // 2 × 16384
    }
};

QTEST_APPLESS_MAIN(TstRules)
#include "tst_rules.moc"
