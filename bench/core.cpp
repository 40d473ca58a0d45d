// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hands per second through the rules core with the production random source,
// against a floor loop that only draws as many random cards. Prints:
// hands, core ns/hand, floor ns/hand (median of several runs).
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "game/rules.h"

namespace {

volatile int sink;

// One hand as a player might play it: take cards below 16, then stand.
int playHand(Module1 &m)
{
    int cards = 4;
    Rules::Step s = Rules::deal(m);
    while (!s.handOver() && m.PlayerPoints < 16) {
        s = Rules::hit(m);
        ++cards;
    }
    if (!s.handOver()) {
        const int before = m.DealtCount.value();
        s = Rules::stand(m);
        cards += m.DealtCount.value() - before;
    }
    m.PlayerWins = m.CompWins = m.GameBalance = 0;
    return cards;
}

} // namespace

int main()
{
    const int hands = 200000;
    QList<double> core, floor;
    for (int run = 0; run < 7; ++run) {
        EngineRandom rnd;
        rnd.reseed();
        Module1 m;
        m.Rnd = &rnd;
        long long cards = 0;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < hands; ++i)
            cards += playHand(m);
        core << double(t.nsecsElapsed()) / hands;

        EngineRandom bare;
        t.start();
        int acc = 0;
        for (long long i = 0; i < cards; ++i)
            acc += static_cast<int>(double(bare.uniform()) * 36 + 1);
        sink = acc;
        floor << double(t.nsecsElapsed()) / hands;
    }
    std::sort(core.begin(), core.end());
    std::sort(floor.begin(), floor.end());
    std::printf("%d\t%.1f\t%.1f\n", hands, core[3], floor[3]);
    return 0;
}
