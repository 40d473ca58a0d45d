// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The collections the browser keeps for the game: the list in the bar, how
// safely the browser keeps them, a player's file downloaded and uploaded, and
// what the page says while the store is behind the game.
import { installed } from './fit.js';
import { note, storeBehind } from './notes.js';

const $ = (id) => document.getElementById(id);
let module = null;
let failing = false;

export function attach(m) { module = m; }
export function shut() { failing = true; }
export const isShut = () => failing;

// The players whose collections are in this browser, as the game keeps them.
export function listPlayers() {
  const select = $('players');
  const chosen = select.value;
  select.textContent = '';
  if (!module)
    return;
  const names = module.FS.readdir('/save').filter((f) => f.endsWith('.sav') && f.length > 4)
    .map((f) => f.slice(0, -4)).sort();
  for (const name of names) {
    const option = document.createElement('option');
    option.value = option.textContent = name;
    select.appendChild(option);
  }
  if (names.includes(chosen))
    select.value = chosen;
  $('download').disabled = failing || names.length === 0;
}

// Whether the browser keeps the collections when its disk runs short, in
// the bar, and the whole story on a click. Safari (and every browser on an
// iPhone or iPad, which are Safari's engine) also clears a site's storage
// after seven days of use without a visit, unless the game is installed.
// WebKit on Linux calls itself Safari too, but neither clears so nor has
// Safari's buttons: only Apple's systems are Safari here.
const webkit = /iPhone|iPad|iPod/.test(navigator.userAgent) ||
  (/Macintosh/.test(navigator.userAgent) && (navigator.maxTouchPoints > 1 ||
   (/Safari\//.test(navigator.userAgent) && !/Chrome\/|Chromium\/|Edg\//.test(navigator.userAgent))));
const keepCopy = 'Скачайте файл игрока, чтобы хранить его копию, или установите игру как приложение.';
let keepingText = '';
function showKeeping(persistent) {
  const where = 'Коллекции игроков хранятся в этом браузере, на этом устройстве. ';
  let short, text, risk = true;
  if (webkit && !installed()) {
    short = 'Safari может стереть';
    text = where + 'Safari может стереть их, когда на диске мало места, и после недели без посещения этой ' +
           'страницы. ' + keepCopy + ' Для этого в Safari нажмите «Поделиться», затем «На экран «Домой»».';
  } else if (persistent) {
    short = 'Хранятся надёжно';
    text = where + 'Браузер обещал не стирать их, даже когда на диске мало места.';
    risk = false;
  } else {
    short = 'Браузер может стереть';
    text = where + 'Браузер может стереть их, когда на диске мало места. ' + keepCopy;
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

// While a save is only in the game's memory, the first reason the store
// refused it stays in view, whatever else the page says meanwhile.
let firstFailure = '';
export function pushFailed(why) {
  firstFailure = firstFailure || why;
  storeBehind('Не удалось записать коллекции в хранилище браузера (' + firstFailure + '): последнее сохранение ' +
              'пока не сохранено, игра попробует снова. Не закрывайте страницу; скачайте файл игрока, ' +
              'чтобы сохранить копию.');
}
export function pushRecovered() {
  firstFailure = '';
  storeBehind('');
  note('Коллекции записаны в хранилище браузера: последнее сохранение сохранено.');
}

function download() {
  const name = $('players').value;
  if (!name || failing)
    return;
  let bytes;
  try {
    bytes = module.FS.readFile('/save/' + name + '.sav');
  } catch (e) {
    note('Не удалось прочитать файл игрока «' + name + '»: ' + e + '.', true);
    return;
  }
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name + '.sav';
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// The game checks the file (its name as a new player's, its bytes with its
// own reader) and stores it; it answers a kind, a tab and a text. The bytes
// go through memory of the game's own, never its stack.
function offer(fileName, bytes, replace) {
  const at = module._malloc(Math.max(bytes.length, 1));
  try {
    module.writeArrayToMemory(bytes, at);
    const answer = module.ccall('morvast_upload', 'string', ['string', 'number', 'number', 'number'],
                                [fileName, at, bytes.length, replace ? 1 : 0]);
    return { kind: answer[0], text: answer.slice(2) };
  } finally {
    module._free(at);
  }
}

async function upload(file) {
  if (failing)
    return;
  if (file.size > 64 * 1024) {
    note('Файл «' + file.name + '» не загружен: он слишком велик для файла игрока.', true);
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (failing)
    return;
  let answer = offer(file.name, bytes, false);
  if (answer.kind === 'A') {
    if (!window.confirm(answer.text)) {
      note('Файл «' + file.name + '» не загружен: коллекция оставлена как была.');
      return;
    }
    answer = offer(file.name, bytes, true);
  }
  listPlayers();
  if (answer.kind !== 'S') {
    note(answer.text, true);
    return;
  }
  // Loaded once the browser's storage holds it.
  note('Файл «' + file.name + '» принят, коллекция записывается в хранилище браузера…');
  await module.morvastStored();
  note(answer.text);
}

$('download').addEventListener('click', download);
$('upload').addEventListener('click', () => $('file').click());
$('file').addEventListener('change', () => {
  const file = $('file').files[0];
  $('file').value = '';
  if (file)
    upload(file).catch((e) => note('Файл «' + file.name + '» не загружен: ' + e + '.', true));
});
$('keeping').addEventListener('click', explainKeeping);
$('keeping').addEventListener('keydown', (e) => { if (e.key === 'Enter' || e.key === ' ') explainKeeping(); });
