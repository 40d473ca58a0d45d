// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A player's file moved out of the browser (downloaded) and into it
// (uploaded), through the bar.
import { Folder, game } from './game.js';
import { note } from './notes.js';
import { listPlayers } from './players.js';
import { tr } from './texts.js';

const $ = (id) => document.getElementById(id);

function download() {
  const name = $('players').value;
  if (!name || game.shut)
    return;
  let bytes;
  try {
    bytes = game.module.FS.readFile(`${Folder}/${name}.sav`);
  } catch (e) {
    note(tr('Не удалось прочитать файл игрока «%1»: %2.', name, e), true);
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
  const module = game.module;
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
  if (game.shut)
    return;
  if (file.size > 64 * 1024) {
    note(tr('Файл «%1» не загружен: он слишком велик для файла игрока.', file.name), true);
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (game.shut)
    return;
  let answer = offer(file.name, bytes, false);
  if (answer.kind === 'A') {
    if (!window.confirm(answer.text)) {
      note(tr('Файл «%1» не загружен: коллекция оставлена как была.', file.name));
      return;
    }
    answer = offer(file.name, bytes, true);
  }
  listPlayers();
  if (answer.kind !== 'S') {
    note(answer.text, true);
    return;
  }
  // Loaded once the browser's storage holds it. A push that fails ends the
  // wait with its reason; the game goes on trying, and the page says so once
  // the file is stored.
  note(tr('Файл «%1» принят, коллекция записывается в хранилище браузера…', file.name));
  for (let told = false; ;) {
    try {
      await game.module.morvast.stored();
      break;
    } catch (why) {
      if (!told)
        note(tr('Файл «%1» принят, но хранилище браузера его пока не записало (%2). Игра попробует снова и скажет, ' +
                'когда запишет; не закрывайте страницу.', file.name, why), true);
      told = true;
    }
  }
  note(answer.text);
}

$('download').addEventListener('click', download);
$('upload').addEventListener('click', () => $('file').click());
$('file').addEventListener('change', () => {
  const file = $('file').files[0];
  $('file').value = '';
  if (file)
    upload(file).catch((e) => note(tr('Файл «%1» не загружен: %2.', file.name, e), true));
});
