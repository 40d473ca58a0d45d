// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the registration screen decides, apart from its widgets.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "../module1.h"

// The name field's prompt and the answer to starting with it, in the language in use.
inline constexpr const char *RegPromptText = QT_TRANSLATE_NOOP("Registration", "Выберите имя игрока или введите свое");
QString RegPrompt();
QString RegNoNameMessage();

// Why a new name cannot name a save file, or empty when it can. A name that
// either Linux or Windows cannot take is refused on both, so that a save
// folder copied from one to the other keeps working.
QString nameProblem(const QString &name);

// Player names from save file names ("Вася.sav" gives "Вася").
QStringList playersFromFiles(const QStringList &fileNames);
// The save folder's player names in a stable order; creates the folder when missing.
struct Listing {
    QStringList names;
    QString error;
};
Listing listPlayers();

// Splits a mask into the two card lists: "0" to the computer, anything else
// (and any position the mask lacks) to the player.
void distributeMask(Module1 &m, const QByteArray &mask);

// The prompt in any language the game speaks counts as no name, so that a
// player whose language changed is never taken for one called by the prompt.
enum class StartKind { NoName, Registered, NewPlayer };
StartKind classifyStart(const QString &text, const QStringList &listed);

// Loads or creates the player named by text; on success the run state holds
// the player's name and cards. An error message, or empty on success.
QString startPlayer(Module1 &m, const QString &text, const QStringList &listed);
