// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the game's start-up: a bare Qt Widgets program showing the
// same first screen, in plain Qt. A multiple-document window of the main
// window's size with one child captioned "Регистрация" of the registration
// screen's size, holding the same controls in the same fonts: loading fonts
// is part of any real program's start (in a browser, the faces the game
// carries are loaded as the game loads them). Quits after the child's first paint
// and prints its peak resident memory in KiB and the wall time of that paint.
//   bench_baseline [stay]     with "stay", keeps running (read from outside)
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "peak.h"
#include "shell/look.h"

namespace {
QFont font(const char *family, double points)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A build that carries its faces (the browser's) puts them to use, as the game does.
    useCarriedFonts();
    const bool stay = argc > 1 && qstrcmp(argv[1], "stay") == 0;
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Morvast"));
    auto *area = new QMdiArea;
    area->setBackground(QColor(0xD4, 0xD0, 0xC8));
    main.setCentralWidget(area);
    main.resize(792, 573);

    auto *child = new QWidget;
    child->setFixedSize(555, 149);
    auto *lbl1 = new QLabel(QStringLiteral("Выберите имя игрока или введите новое имя:"), child);
    lbl1->setFont(font("Arial", 15.75));
    lbl1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl1->setWordWrap(true);
    lbl1->setGeometry(0, 8, 534, 41);
    auto *lbl2 = new QLabel(QStringLiteral("Зарегистрированные игроки:"), child);
    lbl2->setFont(font("Arial", 12));
    lbl2->setGeometry(24, 56, 249, 33);
    auto *combo = new QComboBox(child);
    combo->setEditable(true);
    combo->setGeometry(272, 56, 233, 21);
    combo->setEditText(QStringLiteral("Выберите имя игрока или введите свое"));
    auto *go = new QPushButton(QStringLiteral("Начать игру"), child);
    go->setGeometry(117, 96, 321, 33);
    QMdiSubWindow *sub = area->addSubWindow(child);
    sub->setWindowTitle(QStringLiteral("Регистрация"));
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    long long painted = 0;
    FirstPaint watch(child, [&] {
        painted = wallNs();
        if (!stay)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    sub->move(116, 191); // about where the game centres its screen
    sub->show();
    combo->setFocus();
    combo->lineEdit()->selectAll();
    main.show();
    app.exec();
    std::printf("%ld %lld\n", peakKiB(), painted);
    return 0;
}
