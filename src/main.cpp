// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"
#include "shell/application.h"
#include "app/startup.h"

int main(int argc, char **argv)
{
    // Past a file size limit a write fails and the save says so; by default
    // the signal would end the game instead.
    platform::ignoreFileSizeSignal();
    Application app(argc, argv);
    const auto game = startGame();
    return app.exec();
}
