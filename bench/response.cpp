// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long a click takes on the real screens, from the press until the
// screen has repainted, against a bare repaint of the same screen.
// Prints one line per action: name, median ns of click+repaint, median ns of
// the bare repaint, samples; last, what a browser's page adds after each
// event for a screen reader: the median ns of describing the table's window
// (Reader::describe), its size in bytes, samples.
//   bench_response first [warm]   only the first click in the stake list, the
//       first "Вперед" and the first "Сдача" of a fresh process, each as
//       "name<TAB>ns of click+repaint<TAB>ns of bare repaint<TAB>pictures
//       decoded"; with "warm", every picture is decoded beforehand, so the
//       difference is the decoding alone.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "assets/cardpictures.h"
#include "module1.h"
#include "scripted.h"
#include "app/screentable.h"
#include "shell/frmmain.h"
#include "shell/message.h"
#include "shell/reader.h"

namespace {

qint64 median(QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Sample {
    QList<qint64> work, bare;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    setMessageHandler([](const QString &) {});
    EngineRandom random;
    ScriptedRandom scripted;
    Module1 state;
    state.Rnd = &random;
    CardPictures cards;
    FrmMain main(state, cards);
    registerScreens(main.screens());
    main.MDIForm_Load();
    main.show();
    settle();
    ScreenModel &screens = main.screens();
    const bool firstOnly = argc > 1 && qstrcmp(argv[1], "first") == 0;
    if (firstOnly && argc > 2 && qstrcmp(argv[2], "warm") == 0) {
        for (int i = 1; i <= 36; ++i) {
            cards.face(i);
            cards.reward(i);
        }
        cards.back();
        cards.cover();
    }
    auto widget = [&](ScreenId screen) { return screens.window(screen)->widget(); };
    auto button = [&](ScreenId screen, const char *name) { return widget(screen)->findChild<QPushButton *>(name); };

    widget(ScreenId::Reg)->findChild<QComboBox *>("cmbReg")->setEditText("bench");
    QTest::mouseClick(button(ScreenId::Reg, "butGo"), Qt::LeftButton);
    settle();

    if (firstOnly) {
        auto once = [&](const char *name, QWidget *screen, auto click) {
            const int decodes = CardPictures::decodeCount();
            QElapsedTimer t;
            t.start();
            click();
            settle();
            screen->repaint();
            const qint64 work = t.nsecsElapsed();
            t.start();
            screen->repaint();
            std::printf("%s\t%lld\t%lld\t%d\n", name, work, t.nsecsElapsed(), CardPictures::decodeCount() - decodes);
        };
        auto *lsb = widget(ScreenId::Card)->findChild<QListWidget *>("lsbCard");
        once("first stake list click", widget(ScreenId::Card), [&] {
            QTest::mouseClick(lsb->viewport(), Qt::LeftButton, {}, lsb->visualItemRect(lsb->item(0)).center());
        });
        once("first Вперед", main.centralWidget(), [&] { QTest::mouseClick(button(ScreenId::Card, "CmbGo"), Qt::LeftButton); });
        once("first Сдача", widget(ScreenId::Game), [&] { QTest::mouseClick(button(ScreenId::Game, "CmbSdacha"), Qt::LeftButton); });
        return 0;
    }

    // A click in the stake list.
    const int rounds = 400;
    Sample list;
    auto *lsb = widget(ScreenId::Card)->findChild<QListWidget *>("lsbCard");
    for (int i = 0; i < rounds; ++i) {
        const QRect item = lsb->visualItemRect(lsb->item(i % lsb->count()));
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(lsb->viewport(), Qt::LeftButton, {}, item.center());
        widget(ScreenId::Card)->repaint();
        list.work << t.nsecsElapsed();
        t.start();
        widget(ScreenId::Card)->repaint();
        list.bare << t.nsecsElapsed();
    }

    QTest::mouseClick(button(ScreenId::Card, "CmbGo"), Qt::LeftButton);
    settle();
    QWidget *table = widget(ScreenId::Game);
    auto timed = [&](Sample &s, QPushButton *b) {
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(b, Qt::LeftButton);
        table->repaint();
        s.work << t.nsecsElapsed();
        t.start();
        table->repaint();
        s.bare << t.nsecsElapsed();
    };
    Sample deal, more, stand;
    for (int i = 0; i < rounds; ++i) {
        state.PlayerWins = state.CompWins = state.GameBalance = 0; // the match never ends here
        timed(deal, button(ScreenId::Game, "CmbSdacha"));
        if (button(ScreenId::Game, "cmbNext")->isVisible() && state.PlayerPoints < 16)
            timed(more, button(ScreenId::Game, "cmbNext"));
        if (button(ScreenId::Game, "cmbStop")->isVisible())
            timed(stand, button(ScreenId::Game, "cmbStop"));
    }

    // The click that ends a match: transfer, durable save, the win screen.
    Sample ending;
    state.Rnd = &scripted;
    for (int i = 0; i < 25; ++i) { // the computer has 32 cards to lose
        state.PlayerWins = 5;
        state.CompWins = 0;
        state.GameBalance = 10;
        scripted.endless = true;
        scripted.cards({33, 34, 17, 18});
        timed(ending, button(ScreenId::Game, "CmbSdacha"));
        settle();
        QTest::mouseClick(button(ScreenId::Vins, "cmbYes"), Qt::LeftButton);
        settle();
        auto *l = widget(ScreenId::Card)->findChild<QListWidget *>("lsbCard");
        l->setCurrentRow(0);
        scripted.values = {0.0f};
        QTest::mouseClick(button(ScreenId::Card, "CmbGo"), Qt::LeftButton);
        settle();
        table = widget(ScreenId::Game);
    }

    QList<qint64> described;
    qsizetype bytes = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        bytes = Reader::describe().size();
        described << t.nsecsElapsed();
    }

    for (const auto &[name, s] : std::initializer_list<std::pair<const char *, Sample *>>{
             {"stake list click", &list}, {"Сдача", &deal}, {"Еще", &more}, {"Хватит", &stand}, {"match end (with save)", &ending}})
        std::printf("%s\t%lld\t%lld\t%lld\n", name, median(s->work), median(s->bare), (long long)s->work.size());
    std::printf("describe the table\t%lld\t%lld\t%lld\n", median(described), (long long)bytes, (long long)described.size());
    return 0;
}
