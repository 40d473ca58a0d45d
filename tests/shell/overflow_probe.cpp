// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the game's application object with a handler whose arithmetic
// overflows. Alone, the message the player would see goes to standard output;
// as the page probe, the whole game starts in the browser's page first and the
// player's own message box shows it.
#include <QTimer>
#include <cstdio>

#include "int16.h"
#include "shell/application.h"
#include "shell/message.h"
#ifdef MORVAST_PAGE_PROBE
#include "app/startup.h"
#endif

int main(int argc, char **argv)
{
    Application app(argc, argv);
#ifdef MORVAST_PAGE_PROBE
    const auto game = startGame();
#else
    setMessageHandler([](const QString &text) { std::printf("%s\n", text.toUtf8().constData()); std::fflush(stdout); });
#endif
    QTimer::singleShot(0, [] {
        Int16 wins = 16384;
        Int16 balance = Int16(2) * wins; // a match that never ends
        std::printf("not reached %d\n", balance.value());
    });
    app.exec();
    return 0;
}
