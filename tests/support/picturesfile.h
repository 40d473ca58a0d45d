// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The build's pictures as the file a browser fetches.
#include <QFile>

inline QByteArray picturesFile()
{
    QFile f(QStringLiteral(PICTURES_FILE));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", PICTURES_FILE);
    return f.readAll();
}
