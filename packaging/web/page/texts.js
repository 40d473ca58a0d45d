// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts in the player's language, which the page's first script
// chose (index.html). tr says a text, written in Russian as the game's are,
// in that language, with its %1, %2 … filled in; trIn says it in another.
export const { code, shipped, tr, trIn } = window.morvastLanguage;
