// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The farewell window, the last one of the run: closing it ends the program.
#include <QMargins>
#include <QWidget>

class FrmUnload : public QWidget {
    Q_OBJECT
public:
    // Centred on the screen by its outer size. The window manager tells a
    // window's frame only once it is mapped, so `frame` is the frame it is
    // expected to get: the one the main window has.
    explicit FrmUnload(const QMargins &frame = {}, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;

private slots:
    void cmbExit_Click();

private:
    void centre();
    QMargins expectedFrame_;
    bool placing_ = false;
};
