// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of screens: the one place that knows every screen's class.
class ScreenModel;

// Registers the game's screens under their identities.
void registerScreens(ScreenModel &screens);
