// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks. Its texts are written in Russian, the game's
// own language; every other language is a catalogue compiled in. Which one is
// used follows the player's list of languages.
#include <QString>
#include <QStringList>

namespace Language {

// The game's own language, spoken when the player's list names none of the others.
inline const QString Own = QStringLiteral("ru");

// Every language the game speaks, its own first, then the catalogues compiled in.
QStringList shipped();

// The first language of `preferred` (BCP 47 tags or locale names, best first:
// "en-US", "pt_BR", "C") that `among` has, by the whole tag and then by its
// language alone; the game's own when none.
QString choose(const QStringList &preferred, const QStringList &among);
inline QString choose(const QStringList &preferred) { return choose(preferred, shipped()); }

// Puts the game's texts and Qt's own (buttons, dialogs) in `language` from now
// on, in place of the last one used. False when its catalogue is missing.
bool use(const QString &language);
// The language in use: the game's own until use() has chosen another.
QString current();

// A text in every shipped language (the source first), each once: for input
// compared with a text the game shows, whichever language showed it.
QStringList inEveryLanguage(const char *context, const char *source);

} // namespace Language
