// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every modal message of the game goes through here, so that tests can answer it.
#include <QString>
#include <functional>

class QWidget;

void ShowMessage(QWidget *parent, const QString &text);

// Replaces the message box; the handler receives the text and returns once "answered".
using MessageHandler = std::function<void(const QString &)>;
void setMessageHandler(MessageHandler handler);
