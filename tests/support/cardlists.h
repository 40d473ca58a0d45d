// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Card lists written as plain integers, for comparing in tests.
#include <QList>

#include "module1.h"

inline QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r.append(i);
    return r;
}

// The meaningful entries of a list: the first count.
inline QList<int> ints(const CardList &l, Int16 count)
{
    QList<int> r;
    for (int i = 0; i < count.value(); ++i)
        r.append(l.at(i).value());
    return r;
}

inline CardList cards(const QList<int> &l)
{
    CardList c;
    for (int i : l)
        c.append(i);
    return c;
}
