// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "message.h"

#include <QMessageBox>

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
    if (handler()) {
        handler()(text);
    } else if (nestedLoops()) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Morvast"), text, QMessageBox::Ok, parent);
        box.exec();
    } else {
        auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Morvast"), text, QMessageBox::Ok, parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        if (then)
            QObject::connect(box, &QMessageBox::finished, box, [then = std::move(then)] { then(); });
        box->show();
        return;
    }
    if (then)
        then();
}
