// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the card mask of a player's save file in ./save, or the reason it cannot.
#include <cstdio>

#include "players/savefile.h"

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const ReadResult r = readSave(QString::fromLocal8Bit(argv[1]));
    if (!r.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(r.error));
        return 1;
    }
    std::printf("%s\n", r.mask.left(36).constData());
    return 0;
}
