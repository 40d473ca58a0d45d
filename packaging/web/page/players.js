// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The players whose collections are in this browser, listed in the bar as
// the game keeps them.
import { Folder, game } from './game.js';

const $ = (id) => document.getElementById(id);

export function listPlayers() {
  const select = $('players');
  const chosen = select.value;
  select.textContent = '';
  if (!game.module)
    return;
  const names = game.module.FS.readdir(Folder).filter((f) => f.endsWith('.sav') && f.length > 4)
    .map((f) => f.slice(0, -4)).sort();
  for (const name of names) {
    const option = document.createElement('option');
    option.value = option.textContent = name;
    select.appendChild(option);
  }
  if (names.includes(chosen))
    select.value = chosen;
  $('download').disabled = game.shut || names.length === 0;
}
