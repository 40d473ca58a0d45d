// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures every screen in every language, in the faces and with the
// rasterizer of the build it runs in: prints what does not fit and ends with
// 1 when anything does, else with 3 (a browser's loader hears no end with 0);
// in a browser it gives the page that number instead (window.morvastFitEnd).
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "fitcheck.h"
#include "shell/application.h"
#include "shell/look.h"

#ifdef __EMSCRIPTEN__
// In a browser the end is told to the page, and the probe stays: Qt's loader
// makes exit() return into the code after it, which traps, and under load the
// loader heard that crash before the exit's code.
EM_JS(void, tellThePage, (int code), { window.morvastFitEnd = code; });
#endif

int main(int argc, char **argv)
{
    Application app(argc, argv);
    useCarriedFonts();
    QTimer::singleShot(0, [] {
        int cut = 0;
        for (const QString &language : Language::shipped()) {
            const QStringList found = fit::problemsIn(language);
            for (const QString &p : found)
                std::printf("%s: %s\n", qPrintable(language), p.toUtf8().constData());
            std::printf("fit %s: %lld problems\n", qPrintable(language), qlonglong(found.size()));
            cut += int(found.size());
        }
        std::fflush(stdout);
#ifdef __EMSCRIPTEN__
        tellThePage(cut ? 1 : 3);
#else
        std::exit(cut ? 1 : 3);
#endif
    });
    return app.exec();
}
