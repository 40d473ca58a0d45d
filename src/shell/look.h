// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts and colours that several screens share.
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QWidget;

extern const QColor SystemColor11; // stands in for the inactive window border colour

QFont screenFont(const QString &family, double points, bool bold, bool italic = false);
void fillBackground(QWidget *w, const QColor &color);

// Tells a screen reader, politely, what just changed on the screen, a line a
// sentence: in a browser through the page's live region; on a desktop, once
// the key is handled, as a notification of the window's shown anew, which
// screen readers speak as it appears (Orca over AT-SPI, Windows' readers
// over UI Automation), whichever Qt. What one key makes said is said
// together. A test hears it through the listener.
void announce(QWidget *source, const QString &text);
// Tells a screen reader that the focus is on `widget`, or on `row` of it (a
// list view): Qt tells it only when the focus or the current row changes.
void tellFocus(QWidget *widget, int row = -1);
void setAnnouncementListener(std::function<void(const QString &text)> listener);

// Where the system lacks the faces the layouts name (a browser), the build
// carries them; this puts them to use. Whether it found any.
bool useCarriedFonts();
