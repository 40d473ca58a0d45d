// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The strip over the bottom of the game. It has two lines: while the browser's
// storage is behind the game, why (red, and it stays until the store has
// caught up); below it, the page's latest message, which a click puts away.
const $ = (id) => document.getElementById(id);
let message = '', bad = false, behind = '';

function show() {
  $('behind').textContent = behind;
  $('behind').hidden = !behind;
  $('message').textContent = message;
  $('message').hidden = !message;
  $('note').className = bad ? 'bad' : '';
  $('note').hidden = !behind && !message;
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
export function storeBehind(text) {
  behind = text;
  show();
}
$('note').addEventListener('click', () => note(''));
