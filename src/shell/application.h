// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's application object. Nothing in the game recovers from a broken
// invariant such as an arithmetic overflow: a handler that throws ends the run
// with a message that names the failure.
#include <QApplication>
#include <exception>

class Application : public QApplication {
    Q_DECLARE_TR_FUNCTIONS(Application)
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;

    // Tells the player what failed, on standard error too, and ends the run
    // with code 1 once the message is answered.
    static void fail(const QString &what);
    // What an exception that ends the run says, in the player's language.
    static QString describe(const std::exception &e);
};
