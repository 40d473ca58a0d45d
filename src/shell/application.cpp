// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "../int16.h"
#include "../platform.h"
#include "message.h"

// Qt sends each event on the main thread through here, so one try block covers the handlers of all
// widgets. An exception not derived from std::exception passes through uncaught.
bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        fail(describe(e));
        return false;
    }
}

QString Application::describe(const std::exception &e)
{
    // With assignment set, only the value that did not fit is reported; otherwise the whole
    // operation is, for example "32767 + 1 = 32768".
    if (const auto *o = dynamic_cast<const OverflowError *>(&e))
        return o->assignment ? tr("Переполнение 16-битного целого: %1 вне диапазона -32768..32767").arg(o->a)
                             : tr("Переполнение 16-битного целого: %1 %2 %3 = %4")
                                   .arg(o->a)
                                   .arg(QChar::fromLatin1(o->op))
                                   .arg(o->b)
                                   .arg(o->result);
    return QString::fromUtf8(e.what());
}

void Application::fail(const QString &what)
{
    // Standard error comes first, so the reason is written out before any window is involved.
    std::fprintf(stderr, "morvast: %s\n", qPrintable(what));
    platform::announceFailure();
    ShowMessage(nullptr, tr("Ошибка, игра будет закрыта:\n") + what, [] { std::exit(1); });
}
