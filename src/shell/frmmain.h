// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a multiple-document frame that hosts every screen. It knows
// the screens only by identity: whoever makes it registers them.
#include <QMainWindow>

#include "../platform.h"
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
    // Whether a screen that a smaller window would cut is centred again.
    void setScreensFollowThePage(bool follow) { followThePage_ = follow; }

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool followThePage_ = platform::ScreensFollowThePage;
    QMdiArea *area_;
    ScreenModel *screens_;
};
