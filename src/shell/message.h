// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every modal message of the game goes through here, so that tests can answer it.
#include <QString>
#include <functional>

class QWidget;

// Shows a modal message box with an OK button; `then`, the steps that follow
// the message, runs once it is answered. Where a handler may wait (the
// desktop) the box runs its own loop and `then` runs before this returns;
// where it may not (a browser page), this returns at once, the box stays
// modal, and `then` runs on OK.
void ShowMessage(QWidget *parent, const QString &text, std::function<void()> then = {});

// Replaces the message box; the handler receives the text and returns once
// "answered", and `then` runs after it.
using MessageHandler = std::function<void(const QString &)>;
void setMessageHandler(MessageHandler handler);

// Whether the box waits in a loop of its own; tests switch it off to play the
// browser's way on the desktop.
void setMessageLoops(bool nested);
