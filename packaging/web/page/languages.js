// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bar's choice of language, kept in this browser for later visits. The
// page starts again in it at once, unless a match is in play: that match goes
// on as it is, and the next start speaks the new language.
import { game } from './game.js';
import { reloadKeepingTheGame } from './lock.js';
import { note } from './notes.js';
import { code, shipped, trIn } from './texts.js';

const $ = (id) => document.getElementById(id);
const choice = $('language');
for (const language of shipped) {
  // Each language by its code, which the full bar has room for, and by its
  // own name on hover.
  const option = new Option(language.toUpperCase().replace('_', '-'), language, false, language === code);
  option.title = trIn(language, 'Русский');
  option.lang = language;
  choice.add(option);
}
choice.addEventListener('change', () => {
  const chosen = choice.value;
  try {
    localStorage.setItem('morvast-language', chosen);
  } catch (e) {
    note(trIn(chosen, 'Браузер не дал запомнить выбранный язык (%1).', e), true);
    return;
  }
  const inPlay = game.module && !game.shut && game.module.ccall('morvast_inPlay', 'number', [], []);
  if (inPlay)
    note(trIn(chosen, 'Игра заговорит на этом языке со следующего запуска, а эта партия идёт как шла.'));
  else
    reloadKeepingTheGame(chosen);
});
