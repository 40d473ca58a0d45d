// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own start-up, the very function main runs (main window and the
// registration screen, no card picture yet), ended after the registration
// screen's first paint.
//   bench_startup            prints peak memory (KiB) at that point and the
//                            wall time (ns) of the first paint
//   bench_startup pictures   then shows each of the 72 card pictures once and
//                            prints peak memory after that
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <cstdio>

#include "cards/catalogue.h"
#include "peak.h"
#include "shell/application.h"
#include "app/startup.h"

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    // With --trace, where the start-up time goes, on standard error.
    const bool trace = argc > 1 && qstrcmp(argv[argc - 1], "--trace") == 0;
    auto mark = [&](const char *what) {
        if (trace)
            std::fprintf(stderr, "%6.1f ms  %s\n", clock.nsecsElapsed() / 1e6, what);
    };
    Application app(argc, argv);
    mark("application");
    const bool pictures = argc > 1 && qstrcmp(argv[1], "pictures") == 0;
    const auto game = startGame(mark);
    CardPictures &cards = game->pictures;
    long long painted = 0;
    FirstPaint watch(game->main->screens().window(ScreenId::Reg)->widget(), [&] {
        painted = wallNs();
        mark("registration screen painted");
        QTimer::singleShot(0, &app, [&] {
            if (pictures) {
                QLabel target;
                target.resize(284, 384);
                target.show();
                for (int i = 1; i <= 36; ++i) {
                    cards.ShowCardFace(&target, CardName(i));
                    target.repaint();
                    cards.ShowCardPicture(&target, CardName(i));
                    target.repaint();
                }
            }
            app.quit();
        });
    });
    app.exec();
    mark("event loop left");
    std::printf("%ld %lld\n", peakKiB(), painted);
    return 0;
}
