// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "cardlists.h"
#include "cards/catalogue.h"
#include "players/savefile.h"
#include "scripted.h"
#include "stakes/transfer.h"
#include "workdir.h"

namespace {
// A new player's collection, the four sixes, with a working random source.
void newPlayer(Module1 &m, EngineRandom &rnd)
{
    // Only the address is kept, so the caller's rnd must live as long as m is used.
    m.Rnd = &rnd;
    m.PlayerName = QStringLiteral("Игрок");
    m.PlayerCards = cards(range(1, 4));
    // The counts, not the list sizes, say how much of each list is in play; 4 and 32 together make
    // the full 36.
    m.PlayerCardCount = 4;
    m.CompCards = cards(range(5, 36));
    m.CompCardCount = 32;
}
} // namespace

// Tests the steps around a match one at a time: moving a card between two counted lists, deciding
// whether a stake may be played, and settling an outcome with its message and save file.
class TstTransfer : public QObject {
    Q_OBJECT
private slots:
    void transfer_data()
    {
        QTest::addColumn<QList<int>>("loser");
        QTest::addColumn<QList<int>>("winner");
        QTest::addColumn<int>("card");
        QTest::addColumn<QList<int>>("loserAfter");
        QTest::addColumn<QList<int>>("winnerAfter");
        // Card 3 leaves a gap that closes to 1, 2, 4, and goes in ahead of 5, the winner's lowest
        // card.
        QTest::newRow("new player loses 6 пики") << range(1, 4) << range(5, 36) << 3
                                                 << QList<int>{1, 2, 4} << (QList<int>{3} + range(5, 36));
        QTest::newRow("win below all of the player's") << (range(1, 20) + range(22, 36)) << QList<int>{21} << 1
                                                       << (range(2, 20) + range(22, 36)) << QList<int>{1, 21};
        // The loser's count falls to 0 while the winner's reaches 36, the two limits of a
        // collection.
        QTest::newRow("computer's last card") << QList<int>{17} << (range(1, 16) + range(18, 36)) << 17
                                              << QList<int>{} << range(1, 36);
        QTest::newRow("player's last card") << QList<int>{36} << range(1, 35) << 36 << QList<int>{} << range(1, 36);
        // Card 36 is taken from the end of the loser's list and goes after 35, the winner's last
        // card.
        QTest::newRow("highest into the middle") << (QList<int>{2, 36}) << (QList<int>{1} + range(3, 35)) << 36
                                                 << QList<int>{2} << (QList<int>{1} + range(3, 36));
    }
    void transfer()
    {
        QFETCH(QList<int>, loser);
        QFETCH(QList<int>, winner);
        QFETCH(int, card);
        QFETCH(QList<int>, loserAfter);
        QFETCH(QList<int>, winnerAfter);
        CardList l = cards(loser), w = cards(winner);
        // Storage beyond the counts holds stale entries that must not matter.
        l.append(card);
        w.append(card);
        // The counts come from the original lists, so the card appended above lies just outside
        // them: in the first row l stores five entries but n is 4.
        Int16 n = loser.size(), m = winner.size();
        // Both lists and both counts are changed in place; the checks below read the results from
        // the same variables.
        TransferCard(card, l, n, w, m);
        QCOMPARE(ints(l, n), loserAfter);
        QCOMPARE(ints(w, m), winnerAfter);
        QCOMPARE(n.value() + m.value(), 36);
        // Merged and sorted, the two sides must give 1 to 36 exactly, so no card is lost or
        // doubled by the move.
        QList<int> all = ints(l, n) + ints(w, m);
        std::sort(all.begin(), all.end());
        QCOMPARE(all, range(1, 36));
    }

    void stakeChoice_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("choice");
        // Holding all 36 cards is decided before the selection is looked at: this row and the next
        // differ only in the selection and expect the same answer.
        QTest::newRow("all cards, selected") << 36 << QStringLiteral("6 буби") << int(StakeChoice::AllCards);
        QTest::newRow("all cards, none selected") << 36 << QString() << int(StakeChoice::AllCards);
        QTest::newRow("none selected") << 4 << QString() << int(StakeChoice::NoSelection);
        QTest::newRow("selected") << 4 << QStringLiteral("6 пики") << int(StakeChoice::Start);
    }
    void stakeChoice()
    {
        QFETCH(int, listed);
        QFETCH(QString, selected);
        QFETCH(int, choice);
        QCOMPARE(int(chooseStake(listed, selected)), choice);
    }

    void settleSavesTheNewCollection_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("mask");
        // Character n of the mask stands for card n: four ones, then 22 zeros fill places 5 to 26,
        // and the next one is card 27, the computer's stake.
        QTest::newRow("won") << int(Outcome::Won)
                             << QStringLiteral("Поздравляю! Вы выиграли Дама пики. Теперь это ваша карта.")
                             << QByteArray("1111" + QByteArray(22, '0') + "1" + QByteArray(9, '0'));
        // Losing card 3 clears the third character, so 1111 becomes 1101.
        QTest::newRow("lost") << int(Outcome::Lost)
                              << QStringLiteral("Поражение. Вы проиграли 6 пики. Теперь это карта компьютера")
                              << QByteArray("1101" + QByteArray(32, '0'));
    }
    void settleSavesTheNewCollection()
    {
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QFETCH(QByteArray, mask);
        WorkDir wd;
        QDir().mkdir("save");
        EngineRandom rnd;
        Module1 m;
        newPlayer(m, rnd);
        // Each stake has to belong to its own side: 3 is among the player's 1 to 4, and 27 among
        // the computer's 5 to 36.
        m.PlayerStake = CardName(3);
        m.CompStake = CardName(27);
        const OutcomeResult r = settleMatch(m, Outcome(outcome));
        QCOMPARE(r.message, message);
        QVERIFY(r.saveError.isEmpty());
        // The file and the lists in memory are checked separately, so a save written before the
        // card moved would fail here.
        QCOMPARE(readSave(m.PlayerName).mask.left(36), mask);
        QCOMPARE(CardsToMask(m), mask);
    }

    void failedSaveIsReported()
    {
        WorkDir wd; // no save folder at all
        EngineRandom rnd;
        Module1 m;
        newPlayer(m, rnd);
        // The computer's stake can stay unset, as a lost match moves only the player's card.
        m.PlayerStake = CardName(1);
        const OutcomeResult r = settleMatch(m, Outcome::Lost);
        QVERIFY2(r.saveError.contains(QStringLiteral("save/Игрок.sav")), qPrintable(r.saveError));
        // A failed save does not undo the transfer: the player is down from four cards to three,
        // and the error is only reported in the result.
        QCOMPARE(m.PlayerCardCount.value(), 3);
    }
};

// Runs without creating an application object, which these tests can do because they open no
// windows.
QTEST_APPLESS_MAIN(TstTransfer)
#include "tst_transfer.moc"
