// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's start-up as the player gets it: what main runs, what the
// start-up benchmark measures and what the placement tests drive.
#include <functional>
#include <memory>

#include "../assets/cardpictures.h"
#include "../module1.h"
#include "../platform.h"
#include "../shell/frmmain.h"

struct Game {
    EngineRandom random;
    Module1 state;
    CardPictures pictures{platform::PicturesFromThePage ? CardPictures::Start::Coming : CardPictures::Start::Here};
    std::unique_ptr<FrmMain> main;
    std::unique_ptr<QObject> reader; // where a page mirrors the windows for a screen reader
};

// Needs the application object. Shows the main window and runs its start-up
// handler; `mark`, when given, hears each step as it ends.
std::unique_ptr<Game> startGame(const std::function<void(const char *)> &mark = {});
