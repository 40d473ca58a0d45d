// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmreg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "../shell/look.h"
#include "../shell/message.h"
#include "../shell/twips.h"
#include "registration.h"

FrmReg::FrmReg(Context &c) : Screen(c)
{
    setWindowTitle(tr("Регистрация"));
    setClientTwips(8325, 2235);

    auto *lbl1 = new QLabel(tr("Выберите имя игрока или введите новое имя:"), this);
    lbl1->setObjectName(QStringLiteral("Lbl1"));
    lbl1->setFont(screenFont(QStringLiteral("Arial"), 15.75, true));
    lbl1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl1->setWordWrap(true);
    place(lbl1, 0, 120, 8010, 615);

    auto *lbl2 = new QLabel(tr("Зарегистрированные игроки:"), this);
    lbl2->setObjectName(QStringLiteral("Lbl2"));
    lbl2->setFont(screenFont(QStringLiteral("Arial"), 12, true));
    lbl2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(lbl2, 360, 840, 3735, 495);

    cmbReg = new QComboBox(this);
    cmbReg->setObjectName(QStringLiteral("cmbReg"));
    cmbReg->setEditable(true);
    // The name is matched exactly: nothing may complete or re-case what was typed.
    cmbReg->setInsertPolicy(QComboBox::NoInsert);
    cmbReg->setCompleter(nullptr);
    cmbReg->setDuplicatesEnabled(true);
    cmbReg->setAccessibleName(tr("имя игрока"));
    cmbReg->lineEdit()->setAccessibleName(cmbReg->accessibleName()); // what a screen reader meets when typing
    place(cmbReg, 4080, 840, 3495, 315);
    // Keys reach the combo box, which hands them to its line edit directly.
    cmbReg->installEventFilter(this);
    cmbReg->lineEdit()->installEventFilter(this);
    cmbReg->view()->installEventFilter(this);

    butGo = new QPushButton(tr("Начать игру"), this);
    butGo->setObjectName(QStringLiteral("butGo"));
    butGo->setAutoDefault(true); // Enter presses it when it has the focus
    place(butGo, 1755, 1440, 4815, 495);
    connect(butGo, &QPushButton::clicked, this, &FrmReg::butGo_Click);

    setTabOrder(cmbReg, butGo);
}

void FrmReg::Form_Load()
{
    CenterForm();
    const Listing listing = listPlayers();
    cmbReg->addItems(listing.names);
    // No name is current under the prompt, so that Down reaches the first one.
    cmbReg->setCurrentIndex(-1);
    const QString prompt = RegPrompt();
    cmbReg->setEditText(prompt);
    cmbReg->setFocus();
    // All selected, so typing replaces the prompt, with its start in view.
    cmbReg->lineEdit()->setSelection(prompt.size(), -prompt.size());
    if (!listing.error.isEmpty())
        showLoadMessage(listing.error);
}

bool FrmReg::eventFilter(QObject *watched, QEvent *event)
{
    // A finger's tap puts the cursor inside the prompt, and a touch screen
    // offers no other way to select it: once the line edit has taken the tap,
    // the whole prompt is selected, as the screen's opening does, so that the
    // first letter typed replaces it; and the on-screen keyboard is asked for,
    // which a tap on a field that already has the focus would not open. A
    // mouse click places the cursor as it always has.
    if (watched == cmbReg->lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->pointingDevice() && e->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) {
            QTimer::singleShot(0, cmbReg, [this] {
                if (cmbReg->currentText() == RegPrompt())
                    cmbReg->lineEdit()->setSelection(RegPrompt().size(), -RegPrompt().size());
                QGuiApplication::inputMethod()->show();
            });
        }
    }
    // The list opened (Alt+Down) shows a name under the keys, the first when
    // the prompt is in the field, and a screen reader is told it: Qt names
    // only the list.
    if (watched == cmbReg->view() && event->type() == QEvent::FocusIn && cmbReg->count() > 0) {
        QTimer::singleShot(0, cmbReg, [view = QPointer<QAbstractItemView>(cmbReg->view())] {
            if (!view || !view->isVisible())
                return;
            if (!view->currentIndex().isValid())
                view->setCurrentIndex(view->model()->index(0, 0));
            tellFocus(view, view->currentIndex().row());
        });
    }
    if ((watched == cmbReg || watched == cmbReg->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmbReg_KeyDown(key);
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void FrmReg::cmbReg_KeyDown(int key)
{
    // Enter starts, on either keyboard and with any modifier.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        butGo_Click();
}

void FrmReg::butGo_Click()
{
    QStringList listed;
    for (int i = 0; i < cmbReg->count(); ++i)
        listed.append(cmbReg->itemText(i));
    const QString error = startPlayer(ctx.state, cmbReg->currentText(), listed);
    if (!error.isEmpty()) {
        ShowMessage(ctx.mainWindow, error);
        return;
    }
    ctx.screens.show(ScreenId::Card);
    ctx.screens.unload(id());
}
