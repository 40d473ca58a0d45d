// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screentable.h"

#include "../game/frmgame.h"
#include "../players/frmreg.h"
#include "../shell/screens.h"
#include "../stakes/frmcard.h"
#include "../stakes/frmoutcome.h"

// Hands the model a factory for each ScreenId instead of a finished screen; startGame calls this
// before MDIForm_Load, after which the registration screen can be looked up.
void registerScreens(ScreenModel &screens)
{
    // Captures nothing, so it stays valid after this function returns; each call makes a new
    // screen.
    screens.registerScreen(ScreenId::Reg, [](Context &c) { return new FrmReg(c); });
    screens.registerScreen(ScreenId::Card, [](Context &c) { return new FrmCard(c); });
    screens.registerScreen(ScreenId::Game, [](Context &c) { return new FrmGame(c); });
    screens.registerScreen(ScreenId::Vins, [](Context &c) { return new FrmVins(c); });
    screens.registerScreen(ScreenId::Lose, [](Context &c) { return new FrmLose(c); });
}
