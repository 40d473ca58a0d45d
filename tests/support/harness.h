// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game in one test: a fresh working folder, scripted cards, the
// main window with its screens, and every message box answered and recorded.
#include <QtWidgets>
#include <QApplication>
#include <QMdiSubWindow>
#ifdef QT_TESTLIB_LIB
#include <QtTest>
#endif
#include <functional>
#include <memory>

#include "assets/cardpictures.h"
#include "module1.h"
#include "scripted.h"
#include "app/screentable.h"
#include "shell/frmmain.h"
#include "shell/language.h"
#include "shell/message.h"
#include "workdir.h"

struct Harness {
    WorkDir dir;
    ScriptedRandom rnd;
    Module1 state;
    CardPictures pictures;
    std::unique_ptr<FrmMain> main;
    QStringList messages;
    std::function<void(const QString &)> onMessage;

    // The game in `language`: its texts and Qt's own, as the game's start-up puts them.
    explicit Harness(CardPictures::Start pictureStart = CardPictures::Start::Here,
                     const QString &language = Language::Own)
        : pictures(pictureStart)
    {
        if (!Language::use(language))
            qFatal("no catalogue for %s", qPrintable(language));
        state.Rnd = &rnd;
        setMessageHandler([this](const QString &text) {
            messages << text;
            if (onMessage)
                onMessage(text);
        });
        main = std::make_unique<FrmMain>(state, pictures);
        registerScreens(main->screens());
        main->show();
    }
    ~Harness()
    {
        main.reset();
        setMessageHandler({});
        settle();
        Language::use(Language::Own);
    }

    ScreenModel &screens() { return main->screens(); }

    // Screens are found by their object names, as a tester or a screen reader sees them.
    static ScreenId id(const QString &name)
    {
        const std::optional<ScreenId> id = screenNamed(name);
        if (!id)
            qFatal("no screen is named %s", qPrintable(name));
        return *id;
    }
    bool isLoaded(const QString &screen) { return screens().isLoaded(id(screen)); }
    // The screen's window; refers to it, so it loads an unloaded screen.
    ScreenWindow *window(const QString &screen) { return screens().window(id(screen)); }

    // Lets queued calls run and screens unloaded by a handler go.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A control of a loaded screen, found without loading anything.
    template <class T = QWidget> T *control(const QString &screen, const QString &name)
    {
        if (!isLoaded(screen))
            return nullptr;
        return window(screen)->widget()->findChild<T *>(name);
    }

#ifdef QT_TESTLIB_LIB // a probe built without Qt's test library clicks nothing
    void click(const QString &screen, const QString &button)
    {
        auto *b = control<QAbstractButton>(screen, button);
        QVERIFY2(b, qPrintable(screen + "." + button));
        QVERIFY2(b->isVisible(), qPrintable(screen + "." + button + " is hidden"));
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
#endif

    // Types any text, Cyrillic included, as key presses carrying it
    // (QTest::keyClicks knows only ASCII).
    static void typeText(QWidget *w, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }

    // The widget that Tab moves the focus to from w.
    static QWidget *nextTabStop(QWidget *w)
    {
        QWidget *n = w->nextInFocusChain();
        while (n != w && (!(n->focusPolicy() & Qt::TabFocus) || w->isAncestorOf(n) || !n->isVisibleTo(w->window())))
            n = n->nextInFocusChain();
        return n;
    }

    // The loaded, visible child screens, by name.
    QStringList visibleScreens()
    {
        QStringList names;
        for (ScreenId s : AllScreens)
            if (screens().isLoaded(s) && screens().window(s)->isVisible())
                names << screenName(s);
        return names;
    }
};
