// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target over everything that reads a save file. An input is one
// byte choosing the length of the player's name (0..139, so lengths the game
// refuses come up too), then the file's bytes.
#include <cstdint>
#include <cstdlib>

#include "players/registration.h"
#include "players/savefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int nameLength = data[0] % 140;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString name(nameLength, u'я');

    const ReadResult r = decodeSaveFile(name, bytes);
    // A refusal carries no mask and a message that names the player.
    if (!r.error.isEmpty() && (!r.mask.isEmpty() || !r.error.contains(QStringLiteral("«") + name + QStringLiteral("»"))))
        std::abort();

    // Whatever is accepted holds a collection: 36 characters "0" or "1" first.
    if (r.error.isEmpty() && !isCollection(r.mask))
        std::abort();

    // Whatever decodes is split into two lists that hold the 36 cards once each.
    Module1 m;
    distributeMask(m, r.mask);
    if (m.PlayerCardCount.value() + m.CompCardCount.value() != 36)
        std::abort();
    QList<int> seen(37, 0);
    for (int i = 0; i < m.PlayerCardCount.value(); ++i)
        ++seen[m.PlayerCards[i].value()];
    for (int i = 0; i < m.CompCardCount.value(); ++i)
        ++seen[m.CompCards[i].value()];
    for (int c = 1; c <= 36; ++c)
        if (seen[c] != 1)
            std::abort();

    // The scrambler's reader on its own, with the raw bytes.
    UnscrambleSave(Int16(nameLength), bytes);
    return 0;
}
