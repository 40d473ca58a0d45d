// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzer's seed corpus: real save files as the game writes them,
// each behind the byte that gives its name's length.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "players/savefile.h"

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    EngineRandom rnd;
    rnd.reseed();
    const QList<std::pair<int, QByteArray>> cases{
        {1, InitialMask},
        {7, "110100000000000000000000000000001000"},
        {12, QByteArray(36, '0')},
        {40, QByteArray(36, '1')},
        {128, "101010101010101010101010101010101010"},
        {5, "1"},
        {9, "10101010101010101010101010101010101"},
    };
    int n = 0;
    for (const auto &[length, mask] : cases) {
        QByteArray text = ScrambleSave(length, mask, rnd);
        // One with the leftovers of a longer earlier save behind it.
        if (n == 1)
            text += QByteArray("\xe0\xd1\x9c\x8d", 4);
        QFile f(out.filePath(QStringLiteral("seed-%1").arg(++n)));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(QByteArray(1, char(length)) + text);
    }
    return 0;
}
