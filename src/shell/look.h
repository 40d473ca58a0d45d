// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts and colours that several screens share.
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

extern const QColor SystemColor11; // stands in for the inactive window border colour

QFont screenFont(const QString &family, double points, bool bold, bool italic = false);
void fillBackground(QWidget *w, const QColor &color);

// Tells a screen reader, politely, what just changed on the screen (Qt 6.8 and
// later; with an older Qt, nothing is announced).
void announce(QWidget *source, const QString &text);

// Where the system lacks the faces the layouts name (a browser), the build
// carries them; this puts them to use. Whether it found any.
bool useCarriedFonts();
