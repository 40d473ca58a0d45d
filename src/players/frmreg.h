// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration screen: pick a registered player or type a new name.
#include "../shell/screens.h"

class QComboBox;
class QPushButton;

class FrmReg : public Screen {
    Q_OBJECT
public:
    explicit FrmReg(Context &ctx);
    void Form_Load() override;

public slots:
    void butGo_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmbReg_KeyDown(int key);

    QComboBox *cmbReg;
    QPushButton *butGo;
};
