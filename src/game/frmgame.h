// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game table: a whole match is played here.
#include <array>

#include "../shell/screens.h"
#include "rules.h"

class QLabel;
class QPushButton;

class FrmGame : public Screen {
    Q_OBJECT
public:
    explicit FrmGame(Context &ctx);
    void Form_Load() override;

public slots:
    void CmbSdacha_Click();
    void cmbNext_Click();
    void cmbStop_Click();

private:
    void apply(const Rules::Step &step);
    void PlaceCover();
    void CheckMatchEnd();
    void betweenHands();

    std::array<QLabel *, 10> slots_{}; // imgMoe1..5, imgComp1..5
    std::array<QString, 2> faceDown_;  // the computer's first two cards until revealed
    QLabel *imgTemp, *imgTemp1, *imgCard, *imgFon;
    QLabel *lblComp, *lblComp1, *lblComp2, *lblMoe1, *lblMoe2, *lblBalans;
    QPushButton *CmbSdacha, *cmbNext, *cmbStop;
};
