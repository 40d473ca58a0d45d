// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the card mask of a player's save file in ./save, or the reason it
// cannot; with a mask, writes that player's save file instead.
//   readsave NAME [MASK]
#include <QDir>
#include <cstdio>

#include "players/savefile.h"

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3)
        return 2;
    const QString name = QString::fromLocal8Bit(argv[1]);
    if (argc == 3) {
        EngineRandom rnd;
        QDir().mkpath(saveFolder());
        const QString error = writeSave(name, QByteArray(argv[2]), rnd);
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
        return error.isEmpty() ? 0 : 1;
    }
    const ReadResult r = readSave(name);
    if (!r.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(r.error));
        return 1;
    }
    std::printf("%s\n", r.mask.left(36).constData());
    return 0;
}
