// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A save file brought in from the player's computer (the browser page's
// "load a file"). It is outside input: its name must pass the rules a new
// player's name passes, and its bytes the save reader.
#include <QByteArray>
#include <QString>

// Larger than any save file the game writes by far; a bigger file is not read.
constexpr qsizetype MaxUploadBytes = 64 * 1024;

struct UploadVerdict {
    enum Kind { Refused, Ask, Stored } kind = Refused;
    QString name; // the player the file is for, once the name has passed
    QString text; // what the page tells the player
};

// Checks a file named fileName ("Вася.sav") and stores it as that player's
// collection. A player already in the save folder is replaced only with
// `replace` (otherwise the verdict asks); the player in play never is.
UploadVerdict receiveUpload(const QString &fileName, const QByteArray &bytes, bool replace, const QString &inPlay);
