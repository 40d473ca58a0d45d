// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A browser page around the game: what it hands the game (a save file from
// the computer, the card pictures, typed text) and asks of it (leaving).
// Elsewhere nothing calls these.
class CardPictures;
class FrmMain;
struct Module1;

// Answers the page with the game in `main`.
void answerThePage(FrmMain &main, Module1 &state, CardPictures &pictures);
