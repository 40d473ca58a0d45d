// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "../platform.h"
#include "message.h"

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        fail(QString::fromUtf8(e.what()));
        return false;
    }
}

void Application::fail(const QString &what)
{
    std::fprintf(stderr, "morvast: %s\n", qPrintable(what));
    platform::announceFailure();
    ShowMessage(nullptr, QStringLiteral("Ошибка, игра будет закрыта:\n") + what, [] { std::exit(1); });
}
