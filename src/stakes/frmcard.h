// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stake screen: the player's cards, and the one to stake in the next match.
#include "../shell/screens.h"

class QLabel;
class QListWidget;
class QPushButton;

class FrmCard : public Screen {
    Q_OBJECT
public:
    explicit FrmCard(Context &ctx);
    void Form_Load() override;
    void Form_Activate() override;

public slots:
    void lsbCard_Click();
    void CmbGo_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString selectedCard() const;

    QListWidget *lsbCard;
    QLabel *imgCard;
    QPushButton *CmbGo;
    bool leaving_ = false;
};
