// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <exception>

#include "../platform.h"
#include "../shell/application.h"
#include "../shell/language.h"
#include "../shell/look.h"
#include "../shell/reader.h"
#include "page.h"
#include "screentable.h"

std::unique_ptr<Game> startGame(const std::function<void(const char *)> &mark)
{
    auto step = [&](const char *what) {
        if (mark)
            mark(what);
    };
    Language::use(Language::choose(platform::preferredLanguages()));
    useCarriedFonts();
    step("translations");
    auto game = std::make_unique<Game>();
    game->state.Rnd = &game->random;
    game->main = std::make_unique<FrmMain>(game->state, game->pictures);
    registerScreens(game->main->screens());
    // A browser page hands in save files from the computer and hears when the
    // player has left; elsewhere there is no page.
    answerThePage(*game->main, game->state, game->pictures);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] { platform::announceEnd(); });
    step("main window made");
    // Shown first so the window system maps it while the start-up handler
    // runs; nothing is painted before the handler is done.
    game->main->show();
    step("main window shown");
    try {
        game->main->MDIForm_Load();
    } catch (const std::exception &e) {
        Application::fail(Application::describe(e));
    }
    step("start-up handler done");
    if (platform::MirrorsScreens)
        game->reader = Reader::follow(platform::describeScreens);
    return game;
}
