// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game: it takes the one-tab lock, starts the game, hears
// what the game's module tells it (morvast-pre.js calls the members of
// window.morvastPage), and says so when the game cannot start or has ended.
// Stopping is the page's first script's (index.html), which stands even when
// a module of the page fails to come.
import './fit.js';
import './files.js';
import { Folder, game } from './game.js';
import { askToKeep, checkKeeping } from './keeping.js';
import { hearKeyboard } from './keyboard.js';
import './languages.js';
import { holdTheFolder, stored } from './lock.js';
import { note } from './notes.js';
import { fetchPictures } from './pictures.js';
import { listPlayers } from './players.js';
import { pushFailed, pushRecovered } from './pushes.js';
import { focusGameOnceDescribed, mirror, say } from './reader.js';
import { keepOffline, takeNewerVersion } from './worker.js';
import { code, tr } from './texts.js';

const $ = (id) => document.getElementById(id);
let loader = null;
// Aborted once the game has ended or cannot go on: nothing more is fetched for it.
const over = new AbortController();

function stop(text, again) {
  over.abort();
  window.morvastStop(text, again);
}
const cannotLoad = (why) => stop(tr('Игру не удалось загрузить: %1', why));

// Once the first screen is painted: the frame after the game's main
// returned has drawn it.
let painted;
const firstScreen = new Promise((resolve) => { painted = resolve; });

// Every member is called by name from the game's module: sealed, so that a
// name that is not here fails there at once.
window.morvastPage = Object.seal({
  language: code,
  tr,
  ready(m) {
    game.module = m;
    hearKeyboard(m);
  },
  running() { requestAnimationFrame(() => requestAnimationFrame(painted)); },
  // After every push that stored everything: a start again that waited for it comes now.
  saved() {
    listPlayers();
    stored();
  },
  firstSave() { askToKeep(); },
  storageFailed(why) {
    stop(tr('Не удалось прочитать коллекции игроков из хранилища браузера (%1). ' +
            'Игра не запущена, чтобы ничего не потерять.', why));
  },
  pushFailed,
  pushRecovered,
  described: mirror,
  said: say,
  // The game is closing with its own message: nothing more goes in.
  failing() {
    game.shut = true;
    over.abort();
    for (const id of ['players', 'download', 'upload', 'leave', 'rules'])
      $(id).disabled = true;
  },
  ended() { stop(tr('Игра окончена. Спасибо за игру!'), tr('Начать заново')); },
});

// As closing the game's window on a desktop: the exit screen, then "Выход".
$('leave').addEventListener('click', () => {
  if (game.shut)
    return;
  game.module.ccall('morvast_leave', null, [], []);
  focusGameOnceDescribed();
});

// The rules over the game, whatever screen is up; the keys go back to the game.
function showRules() {
  if (game.shut || !game.module)
    return;
  game.module.ccall('morvast_rules', null, [], []);
  $('screen').focus();
}
$('rules').addEventListener('click', showRules);
// F1 is the game's, never the browser's help: on the game the game hears it,
// elsewhere on the page it opens the rules all the same.
document.addEventListener('keydown', (e) => {
  if (e.key !== 'F1' || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey)
    return;
  e.preventDefault();
  if (e.target !== $('screen') && !$('screen').contains(e.target))
    showRules();
}, true);

// Qt's loader, as a script of the page. A script that does not come (the
// network, a blocker, a host's page in its place) says so at once.
function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(tr('%1 не получен', src)));
    document.body.appendChild(script);
  });
}

// Fetched from the start, beside the page's own work.
const qtLoader = loadScript('qtloader.js');
qtLoader.catch(() => {});

const states = { 'Downloading': tr('Загрузка игры…'), 'Compiling': tr('Подготовка игры…'),
                 'Downloading/Compiling': tr('Загрузка и подготовка игры…') };
const loadState = (text) => { $('loadstate').textContent = text; };
async function makeLoader() {
  await qtLoader;
  if (typeof QtLoader !== 'function')
    throw new Error(tr('qtloader.js не загрузчик игры'));
  loader = QtLoader({
    canvasElements: [$('screen')],
    // Begun by the page's head as the files came (index.html).
    compiledWasm: window.morvastCompiled,
    moduleSource: window.morvastRuntime,
    showLoader(state) { loadState(states[state] || states.Downloading); },
    showError(text) { cannotLoad(text); },
    showExit() {
      // A game that fails says why in its own message first, then ends with
      // code 1 (which Qt's loader also counts as a crash).
      if (loader.exitCode)
        stop(tr('Игра закрыта из-за ошибки, о которой она сообщила.'));
      else if (loader.crashed)
        stop(loader.exitText ? tr('Игра прервалась из-за ошибки: %1.', loader.exitText) : tr('Игра прервалась из-за ошибки.'));
      else
        window.morvastPage.ended();
    },
    showCanvas() {
      $('loading').hidden = true;
      if (!game.shut)
        $('players').disabled = $('upload').disabled = $('leave').disabled = $('rules').disabled = false;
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
      Promise.all([firstScreen.then(() => fetchPictures(game.module, over.signal)), settled]).then(([had]) => {
        if (had)
          keepOffline();
      });
    },
  });
}
function start() {
  if (!loader.canLoadQt) {
    stop(tr('Этот браузер не может запустить игру: нужны WebAssembly и WebGL.'));
    $('restart').hidden = true;
    return;
  }
  loader.loadEmscriptenModule('morvast');
}

// Another tab runs the game. Were this one running too, it would hold the
// players as they were when it opened, and its first save would delete a
// player that the other tab took in meanwhile.
function secondTab() {
  window.morvastStop(tr('Morvast уже открыт в другой вкладке этого браузера. Играйте там: две вкладки сразу ' +
                        'стёрли бы друг у друга новых игроков. Закройте ту вкладку, чтобы играть здесь.'));
}

// The game's storage opened once while its code compiles, and let go: a
// site's first open of the browser's storage takes some 5 ms, which the
// game's own open then does not wait for. A store that is not there yet is
// not made here (its making is refused): the game makes it, as it always has.
function wakeTheStorage() {
  try {
    const request = indexedDB.open(Folder);
    request.onupgradeneeded = () => request.transaction.abort();
    request.onsuccess = () => request.result.close();
    request.onerror = (e) => e.preventDefault();
  } catch {
    // The game's own open says what is wrong.
  }
}

// The lock first: a tab that does not hold it changes nothing of the site
// (a newer version is taken only by the tab that will run it). Taking that
// version reloads the page, which lets the lock go; the new page takes it
// again as it starts.
async function begin() {
  let held;
  try {
    held = await holdTheFolder(secondTab);
  } catch (err) {
    // Without the lock a second tab could undo this one's saves, so nothing starts.
    stop(tr('Браузер не дал этой вкладке занять хранилище коллекций (%1). Без этого две вкладки ' +
            'могли бы стереть друг у друга новых игроков, поэтому игра не запущена.', err));
    return;
  }
  wakeTheStorage();
  // Refused at first, this tab now holds it: the other tab has closed.
  $('stopped').hidden = true;
  $('loading').hidden = false;
  if (!held) {
    // A browser without Web Locks: the game runs, and the player hears what
    // a second tab would do.
    note(tr('Этот браузер не даёт игре узнать, открыта ли она в другой вкладке. Играйте только в одной вкладке: ' +
            'две вкладки сразу стёрли бы друг у друга новых игроков.'), true);
  }
  // Qt's loader is made while the service worker is asked for a newer
  // version: its asking whether the browser has WebGL, a graphics context
  // each time, takes the page's thread for some 12 ms, which would otherwise
  // wait idle for the answer. Made, it changes nothing until it loads.
  const newer = takeNewerVersion(loadState).catch(() => false);
  const made = makeLoader();
  made.catch(() => {}); // said below, unless a newer version is taken
  if (await newer)
    return;
  await made;
  start();
}
if (document.readyState === 'complete')
  begin().catch((e) => cannotLoad(e.message || String(e)));
else
  window.addEventListener('load', () => begin().catch((e) => cannotLoad(e.message || String(e))));
