// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The strip over the bottom of the game, a line for each concern: while the
// browser's storage is behind the game, why (red, and it stays until the
// store has caught up); while the card pictures have not come, why; below
// them, the page's latest message, which a click puts away.
const $ = (id) => document.getElementById(id);
const lines = { behind: '', pictures: '' };
let message = '', bad = false;

function show() {
  for (const [id, text] of Object.entries({ ...lines, message })) {
    $(id).textContent = text;
    $(id).hidden = !text;
  }
  $('note').classList.toggle('bad', bad);
  $('note').hidden = !Object.values(lines).some(Boolean) && !message;
}

export function note(text, isBad = false) {
  message = text;
  bad = !!text && isBad;
  show();
}
// Puts the message away if it is still this one.
export function unnote(text) {
  if (text && message === text)
    note('');
}
// A line of its own, which stays until its concern is over ('' ends it).
export function line(name, text) {
  if (!Object.hasOwn(lines, name))
    throw new Error(`the strip has no line "${name}"`);
  lines[name] = text;
  show();
}
$('note').addEventListener('click', () => note(''));
