// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of the game in a fresh empty working directory, whose draws never run
// out: for a test that registers players and does not care for the cards.
#include "module1.h"
#include "scripted.h"
#include "workdir.h"

struct FreshRun {
    WorkDir dir;
    ScriptedRandom rnd;
    Module1 m;
    FreshRun()
    {
        rnd.endless = true;
        m.Rnd = &rnd;
    }
};
