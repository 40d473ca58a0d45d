// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's modules share of the running game: its module, once the
// players are loaded, and whether it is closing on an error of its own
// (from then on nothing more goes in).
export const game = Object.seal({ module: null, shut: false });
// The game's folder of players, which is also its store's name in the
// browser's storage (Emscripten names a mount's store by its path).
export const Folder = '/save';
