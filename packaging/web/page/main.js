// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game: it starts the game, hears what the game's module
// tells it (morvast-pre.js, through window.morvastPage), and says so when the
// game cannot start or has ended.
import './fit.js';
import { hearKeyboard } from './keyboard.js';
import { note } from './notes.js';
import { fetchPictures } from './pictures.js';
import { askToKeep, attach, checkKeeping, isShut, listPlayers, pushFailed, pushRecovered, shut } from './storage.js';
import { keepOffline, takeNewerVersion } from './worker.js';

const $ = (id) => document.getElementById(id);
const bar = ['players', 'download', 'upload', 'leave'];
let module = null;
let loader = null;

const shutBar = () => bar.forEach((id) => { $(id).disabled = true; });
function stop(text, again = 'Попробовать снова') {
  $('stoptext').textContent = text;
  $('loading').hidden = true;
  $('stopped').hidden = false;
  $('restart').textContent = again;
  shutBar();
}
const cannotLoad = (why) => stop('Игру не удалось загрузить: ' + why);

// Once the first screen is painted: the frame after the game's main
// returned has drawn it.
let painted;
const firstScreen = new Promise((resolve) => { painted = resolve; });

window.morvastPage = {
  ready(m) { module = m; attach(m); hearKeyboard(m); },
  running() { requestAnimationFrame(() => requestAnimationFrame(painted)); },
  saved() { listPlayers(); },
  firstSave() { askToKeep(); },
  secondTab() {
    stop('Morvast уже открыт в другой вкладке этого браузера. Играйте там: две вкладки сразу ' +
         'стёрли бы друг у друга новых игроков. Закройте ту вкладку, чтобы играть здесь.');
  },
  noLock() {
    note('Этот браузер не даёт игре узнать, открыта ли она в другой вкладке. Играйте только в одной вкладке: ' +
         'две вкладки сразу стёрли бы друг у друга новых игроков.', true);
  },
  lockFailed(why) {
    stop('Браузер не дал этой вкладке занять хранилище коллекций (' + why + '). Без этого две вкладки ' +
         'могли бы стереть друг у друга новых игроков, поэтому игра не запущена.');
  },
  storageFailed(why) {
    stop('Не удалось прочитать коллекции игроков из хранилища браузера (' + why + '). ' +
         'Игра не запущена, чтобы ничего не потерять.');
  },
  pushFailed,
  pushRecovered,
  // The game is closing with its own message: nothing more goes in.
  failing() {
    shut();
    shutBar();
  },
  ended() { stop('Игра окончена. Спасибо за игру!', 'Начать заново'); },
};

$('restart').addEventListener('click', () => location.reload());
// As closing the game's window on a desktop: the exit screen, then "Выход".
$('leave').addEventListener('click', () => {
  if (isShut())
    return;
  module.ccall('morvast_leave', null, [], []);
  $('screen').focus();
});

// Qt's loader, as a script of the page. A script that does not come (the
// network, a blocker, a host's page in its place) says so at once.
function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${src} не получен`));
    document.body.appendChild(script);
  });
}

// Fetched from the start, beside the page's own work.
const qtLoader = loadScript('qtloader.js');
qtLoader.catch(() => {});

const states = { 'Downloading': 'Загрузка игры…', 'Compiling': 'Подготовка игры…',
                 'Downloading/Compiling': 'Загрузка и подготовка игры…' };
const loadState = (text) => { $('loadstate').textContent = text; };
async function start() {
  await qtLoader;
  if (typeof QtLoader !== 'function')
    throw new Error('qtloader.js не загрузчик игры');
  loader = QtLoader({
    canvasElements: [$('screen')],
    showLoader(state) { loadState(states[state] || 'Загрузка игры…'); },
    showError(text) { cannotLoad(text); },
    showExit() {
      // A game that fails says why in its own message first, then ends with
      // code 1 (which Qt's loader also counts as a crash).
      if (loader.exitCode)
        stop('Игра закрыта из-за ошибки, о которой она сообщила.');
      else if (loader.crashed)
        stop('Игра прервалась из-за ошибки' + (loader.exitText ? ': ' + loader.exitText : '') + '.');
      else
        window.morvastPage.ended();
    },
    showCanvas() {
      $('loading').hidden = true;
      if (!isShut())
        $('players').disabled = $('upload').disabled = $('leave').disabled = false;
      listPlayers();
      checkKeeping();
      // The pictures come once the first screen is painted, which waits for
      // nothing it does not show. The service worker comes once the game is
      // up (on a first visit the set's own download and hashing would
      // otherwise slow the start by most of a second on two cores) and has
      // its pictures: the set then finds every file the page has fetched in
      // the browser's cache, and the page has taken its pictures from its own
      // set, never from a newer one that took over.
      const settled = new Promise((resolve) => setTimeout(resolve, 3000));
      Promise.all([firstScreen.then(() => fetchPictures(module)), settled]).then(keepOffline);
    },
  });
  if (!loader.canLoadQt) {
    stop('Этот браузер не может запустить игру: нужны WebAssembly и WebGL.');
    $('restart').hidden = true;
    return;
  }
  loader.loadEmscriptenModule('morvast');
}

function begin() {
  takeNewerVersion(loadState).catch(() => false)
    .then((reloading) => reloading || start())
    .catch((e) => cannotLoad(e.message || String(e)));
}
if (document.readyState === 'complete')
  begin();
else
  window.addEventListener('load', begin);
