// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two screens that end a match: the win screen and the lose screen. Loading
// one carries out the result; the table then puts the card's picture on it.
#include "../shell/screens.h"
#include "transfer.h"

class QLabel;
class QPushButton;

class FrmOutcome : public Screen {
    Q_OBJECT
public:
    void Form_Load() override;
    // The card that changed hands, put up by the table once the load has moved it.
    void showCard(const QString &card);

protected:
    void showEvent(QShowEvent *e) override;

    struct Layout {
        QString caption, labelName, labelText, imageName, buttonName, buttonText;
        int labelLeft, imageLeft, buttonLeft;
    };
    FrmOutcome(Context &ctx, Outcome outcome, const Layout &layout);
    // Back to the stake screen; the table and this screen go.
    void backToStakes();

    QLabel *message;
    QLabel *image;
    QPushButton *button;

private:
    Outcome outcome_;
    bool announced_ = false;
};

class FrmVins : public FrmOutcome {
    Q_OBJECT
public:
    explicit FrmVins(Context &ctx);
public slots:
    void cmbYes_Click() { backToStakes(); }
};

class FrmLose : public FrmOutcome {
    Q_OBJECT
public:
    explicit FrmLose(Context &ctx);
public slots:
    void cmbNo_Click() { backToStakes(); }
};
