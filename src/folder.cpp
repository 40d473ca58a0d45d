// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder.h"

QStringList entriesNamed(const QDir &dir, QStringView prefix, QStringView suffix, QDir::Filters filters,
                         QDir::SortFlags sort)
{
    const Qt::CaseSensitivity cs = filters.testFlag(QDir::CaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QStringList names = dir.entryList(filters, sort);
    // The prefix and the suffix never share a character, as "*" may stand for none but not for less.
    names.removeIf([&](const QString &name) {
        return name.size() < prefix.size() + suffix.size() || !name.startsWith(prefix, cs) || !name.endsWith(suffix, cs);
    });
    return names;
}
