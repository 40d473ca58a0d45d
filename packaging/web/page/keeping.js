// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the browser keeps the collections when its disk runs short, in the
// bar, and the whole story on a click. Safari (and every browser on an iPhone
// or iPad, which are Safari's engine) also clears a site's storage after seven
// days of use without a visit, unless the game is installed.
import { apple, installed } from './device.js';
import { note } from './notes.js';
import { tr } from './texts.js';

const $ = (id) => document.getElementById(id);
const keepCopy = tr('Скачайте файл игрока, чтобы хранить его копию, или установите игру как приложение.');
let keepingText = '';
function showKeeping(persistent) {
  const where = tr('Коллекции игроков хранятся в этом браузере, на этом устройстве.');
  let short, text, risk = true;
  if (apple && !installed()) {
    short = tr('Safari может стереть');
    text = [where, tr('Safari может стереть их, когда на диске мало места, и после недели без посещения этой страницы.'),
            keepCopy, tr('Для этого в Safari нажмите «Поделиться», затем «На экран «Домой»».')].join(' ');
  } else if (persistent) {
    short = tr('Хранятся надёжно');
    text = [where, tr('Браузер обещал не стирать их, даже когда на диске мало места.')].join(' ');
    risk = false;
  } else {
    short = tr('Браузер может стереть');
    text = [where, tr('Браузер может стереть их, когда на диске мало места.'), keepCopy].join(' ');
  }
  keepingText = text;
  $('keeping').textContent = short;
  $('keeping').title = text;
  $('keeping').className = risk ? 'risk' : '';
  $('keeping').hidden = false;
}
const explainKeeping = () => note(keepingText);
const storage = navigator.storage || {};
export function checkKeeping() {
  if (storage.persisted)
    storage.persisted().then(showKeeping, () => showKeeping(false));
  else
    showKeeping(false);
}
// Asked once a visit, after the first save: Chromium answers at once by what
// it knows of the site, Firefox asks the player in a bar of its own, and
// neither stops the game.
let asked = false;
export function askToKeep() {
  if (asked || !storage.persist)
    return;
  asked = true;
  storage.persisted().then((already) => already || storage.persist()).then(showKeeping, () => showKeeping(false));
}

$('keeping').addEventListener('click', explainKeeping);
$('keeping').addEventListener('keydown', (e) => { if (e.key === 'Enter' || e.key === ' ') explainKeeping(); });
