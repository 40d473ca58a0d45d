// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real game with cards known in advance, for the keyboard test from
// outside: a player who owns the four sixes stakes against the computer's
// queen of spades and wins six hands in a row with two aces. Built with the
// tests only; no program a player gets can script its cards.
#include "scripted.h"
#include "shell/application.h"
#include "app/startup.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    const auto game = startGame();
    ScriptedRandom cards;
    cards.values.append((22 + 0.5f) / 32); // the computer's stake: position 22 of its 32 cards
    for (int hand = 0; hand < 6; ++hand)
        cards.cards({33, 34, 17, 18}); // two aces for the player: the hand is won at once
    cards.endless = true; // then only the save file's filler is drawn
    game->state.Rnd = &cards;
    return app.exec();
}
