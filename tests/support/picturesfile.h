// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The build's pictures as the file a browser fetches: the language in use's,
// or another's.
#include <QFile>

#include "shell/language.h"

inline QByteArray picturesFile(const QString &language = Language::current())
{
    QFile f(QStringLiteral(PICTURES_DIR "/cards-%1.rcc").arg(language));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return f.readAll();
}
