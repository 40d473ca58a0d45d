// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push writes the whole save folder: it deletes from the store whatever
// this tab does not hold. Two tabs would undo each other's players, so only
// one tab at a time runs the game, the one that holds this lock; the lock
// goes with the tab. A tab takes it before it changes anything of the site
// (a newer version taken, the game loaded), so a refused tab changes nothing
// of the running one's.
import { game } from './game.js';
import { note } from './notes.js';
import { code, trIn } from './texts.js';

const Name = 'morvast-save';
// A tab that starts itself again (a language chosen, a newer version, "try
// again") says so here first: a tab waiting in another window, which is in
// view too, lets the lock go again at once and waits until the reloading
// tab has taken it, or until the reload has plainly not come back.
const Reloading = 'morvast-reloading', Back = 10000;

// This tab, across its reloads: a tab never waits for its own.
const tab = (() => {
  try {
    return sessionStorage.getItem('morvast-tab') || (sessionStorage.setItem('morvast-tab', String(Math.random())),
                                                     sessionStorage.getItem('morvast-tab'));
  } catch {
    return '';
  }
})();
// Since when another tab has been starting itself again, or 0.
const reloadingSince = () => {
  try {
    const [since, who] = (localStorage.getItem(Reloading) || '').split(' ');
    return who !== tab ? Number(since) || 0 : 0;
  } catch {
    return 0;
  }
};
const comingBack = () => Date.now() - reloadingSince() < Back;

// Starts this tab again, keeping the game in it; never over a save that is
// only in the game's memory (the browser's storage failing): then it says
// why, in `language`, and starts again once everything is stored.
let afterTheStore = false;
export function reloadKeepingTheGame(language = code) {
  if (game.module?.morvast?.behind()) {
    afterTheStore = true;
    note(trIn(language, 'Игра начнётся заново, когда последнее сохранение будет записано в хранилище браузера: ' +
                        'пока оно есть только в памяти игры. Чтобы не потерять его, скачайте файл игрока.'), true);
    return;
  }
  try {
    localStorage.setItem(Reloading, `${Date.now()} ${tab}`);
  } catch {} // without storage, a tab in another window may take the game
  location.reload();
}
// Everything is stored: a start that waited for it comes now.
export function stored() {
  if (afterTheStore) {
    afterTheStore = false;
    reloadKeepingTheGame();
  }
}
// The page's first script starts the page again this way too ("try again").
window.morvastReload = reloadKeepingTheGame;

// Resolves to true once this tab holds the lock, to false in a browser
// without Web Locks; rejects where the browser refuses the lock outright (a
// sandboxed frame, a storage policy). While another tab holds it, `refused`
// is told, and this tab waits for it while it is in view: it starts by
// itself once the other tab has closed. Out of view it does not wait, so
// that a tab left behind never takes the game from a reloading one.
export function holdTheFolder(refused) {
  if (!navigator.locks)
    return Promise.resolve(false);
  return new Promise((resolve, reject) => {
    const hold = () => {
      try {
        if (localStorage.getItem(Reloading)?.endsWith(` ${tab}`))
          localStorage.removeItem(Reloading);
      } catch {}
      resolve(true);
      return new Promise(() => {});
    };
    navigator.locks.request(Name, { ifAvailable: true }, (lock) => {
      if (lock)
        return hold();
      refused();
      waitInView(hold);
      return undefined;
    }).catch(reject);
  });
}

function waitInView(hold) {
  let waiting = null, later = null;
  const look = () => {
    const inView = document.visibilityState === 'visible';
    if (inView && !waiting) {
      waiting = new AbortController();
      navigator.locks.request(Name, { signal: waiting.signal }, () => {
        // Let go at once for a tab that is starting itself again.
        if (comingBack()) {
          waiting = null;
          clearTimeout(later);
          later = setTimeout(look, Back - (Date.now() - reloadingSince()) + 100);
          return undefined;
        }
        document.removeEventListener('visibilitychange', look);
        removeEventListener('storage', taken);
        return hold();
      }).catch(() => {}); // no longer waited for
    } else if (!inView && waiting) {
      waiting.abort();
      waiting = null;
    }
  };
  // The reloading tab has the lock again: wait behind it, as before.
  const taken = (e) => {
    if (e.key === Reloading && !e.newValue) {
      clearTimeout(later);
      look();
    }
  };
  addEventListener('storage', taken);
  document.addEventListener('visibilitychange', look);
  look();
}
