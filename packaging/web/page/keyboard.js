// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keyboard on Apple's systems and Windows' touch screens. There
// Qt puts the input that brings up the keyboard inside the game's canvas,
// where nothing is laid out: the browser types nothing into it. Qt also
// appends it again on every request for the keyboard; moving a focused
// element blurs it, and Qt's blur handler then takes it out, so the keyboard
// closed as it opened.
//
// So that input stands beside the canvas instead, and is left where it is
// while it is there. Its keys go on to the canvas, where Qt hears them; what
// reaches it as text without a key that Qt took (a keyboard's suggestions,
// dictation, an on-screen keyboard that sends no keys) is handed to the game
// as typed characters.
import { keyboardInCanvas } from './device.js';

let input = null, canvas = null;
function standBeside() {
  const append = Node.prototype.appendChild;
  HTMLCanvasElement.prototype.appendChild = function (child) {
    if (!(child instanceof HTMLInputElement))
      return append.call(this, child);
    input = child;
    canvas = this;
    if (child.previousSibling !== this)
      this.after(child);
    return child;
  };

  for (const type of ['keydown', 'keyup']) {
    document.addEventListener(type, (e) => {
      if (e.target !== input || !canvas)
        return;
      const copy = new KeyboardEvent(type, {
        key: e.key, code: e.code, location: e.location, repeat: e.repeat, ctrlKey: e.ctrlKey, shiftKey: e.shiftKey,
        altKey: e.altKey, metaKey: e.metaKey, bubbles: true, cancelable: true,
      });
      if (!canvas.dispatchEvent(copy))
        e.preventDefault();
    }, true);
  }
}
// Elsewhere Qt's input is where the browser expects it, and nothing is changed.
if (keyboardInCanvas)
  standBeside();

export function hearKeyboard(module) {
  document.addEventListener('input', (e) => {
    if (!input || e.target !== input || e.isComposing || !input.value)
      return;
    const text = input.value;
    input.value = '';
    module.ccall('morvast_type', null, ['string'], [text]);
  });
}
