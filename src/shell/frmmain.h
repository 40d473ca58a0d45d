// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a multiple-document frame that hosts every screen. It knows
// the screens only by identity: whoever makes it registers them.
#include <QMainWindow>

#include "screens.h"

class QMdiArea;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    FrmMain(Module1 &state, CardPictures &pictures, QWidget *parent = nullptr);

    ScreenModel &screens() { return *screens_; }
    QMdiArea *area() const { return area_; }

    // Start-up: the registration screen, centred.
    void MDIForm_Load();
    // The main window is going: the farewell screen takes over.
    void MDIForm_Unload();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QMdiArea *area_;
    ScreenModel *screens_;
};
