// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <random>

#include "cards/catalogue.h"
#include "game/rules.h"
#include "players/registration.h"
#include "players/savefile.h"
#include "stakes/transfer.h"
#include "workdir.h"

namespace {

// Seeded, so a failure repeats: reseeds leave the sequence alone.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    float uniform() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }
    void reseed() override {}

private:
    std::mt19937 engine_;
};

// Checks both collections up to their counts, since entries past a count are not part of the
// collection. Each list has to rise strictly, which also rules out a card listed twice on one
// side.
bool splitsTheDeck(const Module1 &m)
{
    // 37 slots, so that card numbers 1 to 36 index the tally directly.
    QList<int> seen(37, 0);
    for (int i = 0; i < m.PlayerCardCount.value(); ++i) {
        if (i > 0 && m.PlayerCards[i - 1] >= m.PlayerCards[i])
            return false;
        ++seen[m.PlayerCards[i].value()];
    }
    for (int i = 0; i < m.CompCardCount.value(); ++i) {
        if (i > 0 && m.CompCards[i - 1] >= m.CompCards[i])
            return false;
        ++seen[m.CompCards[i].value()];
    }
    // The total alone would miss a card held by both sides: with 36 entries, one shared card
    // leaves another missing, and only 34 tallies equal 1.
    return m.PlayerCardCount.value() + m.CompCardCount.value() == 36 && seen.count(1) == 36;
}

} // namespace

class TstSoak : public QObject {
    Q_OBJECT
private slots:
    // Matches played through the rules and the screens' decisions, as the
    // screens would call them; every thousandth outcome goes to the save file.
    void hundredThousandMatches()
    {
        WorkDir wd;
        QDir().mkdir("save");
        SeededRandom rnd(20261213);
        Module1 m;
        // The game state only points at the generator, so rnd has to outlive every call that draws
        // through m.
        m.Rnd = &rnd;
        m.PlayerName = QStringLiteral("Марафон");
        distributeMask(m, InitialMask);
        int won = 0, lost = 0, restarts = 0, saves = 0;
        long long hands = 0;
        // No increment here: match advances only once a stake can be made, so a restart does not
        // use up one of the 100000 matches.
        for (int match = 0; match < 100000;) {
            const QStringList list = stakeList(m);
            if (list.isEmpty() || list.size() == 36) { // the two ends of the game: a new player
                distributeMask(m, InitialMask);
                ++restarts;
                continue;
            }
            ++match;
            // Scales the draw to an index: 0.5 with four cards listed gives 2, the third card.
            const QString stake = list.at(int(rnd.uniform() * list.size()));
            QCOMPARE(chooseStake(list.size(), stake), StakeChoice::Start);
            m.PlayerStake = stake;
            Rules::startMatch(m);
            // The stakes come from opposite collections, so equal names would mean that both sides
            // hold the same card.
            QVERIFY(m.CompStake != stake);
            while (Rules::matchEnd(m.GameBalance) == Rules::MatchEnd::None) {
                Rules::Step s = Rules::deal(m);
                // The draw adds 0 to 5, so the player stands at 13 to 18 points, chosen anew for
                // each hand.
                const int limit = 13 + int(rnd.uniform() * 6); // players differ in nerve
                while (!s.handOver() && m.PlayerPoints < limit)
                    s = Rules::hit(m);
                // A deal or a hit may already have ended the hand; stand is called only while it
                // is still open.
                if (!s.handOver())
                    s = Rules::stand(m);
                ++hands;
            }
            const bool win = Rules::matchEnd(m.GameBalance) == Rules::MatchEnd::Won;
            (win ? won : lost) += 1;
            if (match % 1000 == 0) {
                // settleMatch moves the card itself as well as saving, so this branch must not
                // call TransferCard too.
                const OutcomeResult r = settleMatch(m, win ? Outcome::Won : Outcome::Lost);
                QVERIFY2(r.saveError.isEmpty(), qPrintable(r.saveError));
                QCOMPARE(readSave(m.PlayerName).mask.left(36), CardsToMask(m));
                ++saves;
            } else {
                const QString card = win ? m.CompStake : m.PlayerStake;
                if (win)
                    TransferCard(CardIndex(card), m.CompCards, m.CompCardCount, m.PlayerCards, m.PlayerCardCount);
                else
                    TransferCard(CardIndex(card), m.PlayerCards, m.PlayerCardCount, m.CompCards, m.CompCardCount);
                // Between saves the mask still makes the round trip through scrambling, in memory
                // and with the same number given both ways.
                QCOMPARE(UnscrambleSave(7, ScrambleSave(7, CardsToMask(m), rnd)), CardsToMask(m));
            }
            if (!splitsTheDeck(m))
                QFAIL(qPrintable(QString("the deck is not split after match %1").arg(match)));
        }
        qInfo("soak: %d matches won, %d lost, %lld hands, %d new players, %d saves", won, lost, hands, restarts, saves);
        // A run that went only one way would have exercised only one direction of transfer.
        QVERIFY(won > 0 && lost > 0);
    }
};

QTEST_APPLESS_MAIN(TstSoak)
#include "tst_soak.moc"
