// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The farewell window, the last one of the run: closing it ends the program.
#include <QWidget>

class FrmUnload : public QWidget {
    Q_OBJECT
public:
    explicit FrmUnload(QWidget *parent = nullptr);

private slots:
    void cmbExit_Click();
};
