// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt Widgets program with a multiple-document window and one child:
// the reference for the game's start-up. Quits after the child's first paint
// and prints its peak resident memory in KiB and the wall time of that paint.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <cstdio>

#include "peak.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // With "stay" it keeps running, for measuring its pixels from outside.
    const bool stay = argc > 1 && qstrcmp(argv[1], "stay") == 0;
    QMainWindow main;
    auto *area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(792, 573);
    auto *child = new QWidget;
    child->setFixedSize(555, 149);
    QMdiSubWindow *sub = area->addSubWindow(child);
    long long painted = 0;
    FirstPaint watch(child, [&] {
        painted = wallNs();
        if (!stay)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    sub->show();
    main.show();
    app.exec();
    std::printf("%ld %lld\n", peakKiB(), painted);
    return 0;
}
