// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder's entries whose names begin and end as given, as QDir's name
// filter "PREFIX*SUFFIX" would list them (case-sensitive only with
// QDir::CaseSensitive among the filters). QDir compiles a regular expression
// for its filters, which costs a browser's start milliseconds each time.
#include <QDir>
#include <QStringList>
#include <QStringView>

QStringList entriesNamed(const QDir &dir, QStringView prefix, QStringView suffix, QDir::Filters filters,
                         QDir::SortFlags sort = QDir::NoSort);
