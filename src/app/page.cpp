// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "../assets/cardpictures.h"
#include "../module1.h"
#include "../platform.h"
#include "../players/upload.h"
#include "../shell/frmmain.h"
#include "../shell/frmrules.h"

namespace {
// Whose collection an upload must not replace: the player whose stake screen,
// table or outcome screen is open. The run state keeps the last player's name
// after that player has gone back to registration, where nobody is in play.
QString playerInPlay(ScreenModel &screens, const Module1 &state)
{
    for (ScreenId id : {ScreenId::Card, ScreenId::Game, ScreenId::Vins, ScreenId::Lose})
        if (screens.isLoaded(id))
            return state.PlayerName;
    return {};
}
} // namespace

void answerThePage(FrmMain &main, Module1 &state, CardPictures &pictures)
{
    platform::onUpload([screens = &main.screens(), state = &state](const QString &fileName, const QByteArray &bytes,
                                                                    bool replace) {
        const UploadVerdict v = receiveUpload(fileName, bytes, replace, playerInPlay(*screens, *state));
        const char kinds[] = {'R', 'A', 'S'};
        return platform::PageAnswer{kinds[v.kind], v.text};
    });
    platform::onLeave([main = QPointer<FrmMain>(&main)] {
        if (main)
            main->close();
    });
    platform::onPictures([pictures = &pictures](const QByteArray &file) { return pictures->arrive(file); });
    platform::onInPlay([screens = &main.screens(), state = &state] { return !playerInPlay(*screens, *state).isEmpty(); });
    platform::onRules([] { FrmRules::openOver(); });
    // Each character as the key that types it, as a keyboard's letters come.
    platform::onTyped([](const QString &text) {
        for (const char32_t c : text.toUcs4()) {
            QObject *target = QApplication::focusObject();
            if (!target)
                return;
            const QString one = QString::fromUcs4(&c, 1);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    });
}
