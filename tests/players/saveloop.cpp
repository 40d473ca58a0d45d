// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves two collections in turn, as fast as it can, until it is killed:
// the victim of the kill test.   saveloop FOLDER
#include <QDir>
#include <cstdio>

#include "players/savefile.h"

int main(int argc, char **argv)
{
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    EngineRandom rnd;
    rnd.reseed();
    const QByteArray masks[2] = {"111100000000000000000000000000000000", "000011110000000000000000000000000001"};
    std::printf("ready\n");
    std::fflush(stdout);
    for (unsigned i = 0;; ++i)
        if (!writeSave(QStringLiteral("Жертва"), masks[i % 2], rnd).isEmpty())
            return 1;
}
