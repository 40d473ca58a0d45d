// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game is played, over whichever screen is up: F1 opens it on every
// screen (and in a browser, the page's "Правила" too). It changes nothing of
// the game, and once it is closed the control that had the keys has them again.
#include <QDialog>
#include <QPointer>

class QTextEdit;

class FrmRules : public QDialog {
    Q_OBJECT
public:
    // Over the active window, or the one shown already.
    static FrmRules *openOver();
    static FrmRules *shown();

    // Sees F1 in every window of the application while `owner` lives.
    static void listenForF1(QObject *owner);

private slots:
    void cmbClose_Click();

private:
    explicit FrmRules(QWidget *parent);
    QPointer<QWidget> gaveTheKeys_;
};
