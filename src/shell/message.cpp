// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "message.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "../platform.h"

namespace {
MessageHandler &handler()
{
    static MessageHandler h;
    return h;
}
bool &nestedLoops()
{
    static bool nested = platform::NestedEventLoops;
    return nested;
}
} // namespace

void setMessageHandler(MessageHandler h) { handler() = std::move(h); }
void setMessageLoops(bool nested) { nestedLoops() = nested; }

void ShowMessage(QWidget *parent, const QString &text, std::function<void()> then)
{
    // Once the box is answered the control that had the keys has them again:
    // a player without a mouse goes on typing. A window manager may give the
    // focus back by itself; a browser's page and the offscreen tests do not.
    auto giveBack = [had = QPointer<QWidget>(QApplication::focusWidget())] {
        if (had && had->isVisible() && had->isEnabled()) {
            had->activateWindow();
            had->setFocus();
        }
    };
    if (handler()) {
        handler()(text);
    } else if (nestedLoops()) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Morvast"), text, QMessageBox::Ok, parent);
        box.exec();
        giveBack();
    } else {
        auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Morvast"), text, QMessageBox::Ok, parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        QObject::connect(box, &QMessageBox::finished, box, [giveBack, then = std::move(then)] {
            giveBack();
            if (then)
                then();
        });
        box->show();
        return;
    }
    if (then)
        then();
}
