// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The site's files are kept by a service worker (sw.js) as one set, named by
// their hash, so that the game starts without the network. A newer set is
// fetched in the background while the game runs; once it is whole, the
// running page (which loads nothing more of the game) lets its worker take
// over at once, and the next start loads everything from the new set. A page
// that finds a newer set still waiting as it starts lets it take over before
// any of the game is loaded.
import { reloadKeepingTheGame } from './lock.js';
import { note } from './notes.js';
import { code, tr } from './texts.js';

const workers = navigator.serviceWorker;

export async function takeNewerVersion(loadState) {
  if (!workers)
    return false;
  const registration = await workers.getRegistration();
  if (!registration || !registration.waiting || !workers.controller)
    return false;
  const changed = new Promise((resolve) => workers.addEventListener('controllerchange', () => resolve(true), { once: true }));
  loadState(tr('Запуск новой версии игры…'));
  registration.waiting.postMessage('take');
  // Chromium lets the new set take over once the old worker is idle; one
  // that does not come leaves the set in hand to serve.
  if (!await Promise.race([changed, new Promise((resolve) => setTimeout(() => resolve(false), 10000))]))
    return false;
  reloadKeepingTheGame();
  return true;
}

export function keepOffline() {
  if (!workers)
    return;
  // The first visit's language goes in the worker's address, whose set keeps
  // that language's pictures. Later visits keep the address the worker has
  // (a new address is a new worker, which WebKit may never install), and
  // tell the worker in use whose pictures they took: its set keeps those.
  const first = `sw.js?language=${encodeURIComponent(code)}`;
  // Not behind the registration, which WebKit may leave unsettled.
  // Counted, as the pushes are, so that a test knows the word is on its way.
  workers.ready.then((ready) => {
    ready.active?.postMessage({ pictures: code });
    window.morvastPicturesTold = (window.morvastPicturesTold || 0) + 1;
  });
  workers.getRegistration().then((known) => {
    const worker = known && (known.active || known.waiting || known.installing);
    return workers.register(worker ? new URL(worker.scriptURL).href : first, { updateViaCache: 'none' });
  }).then((registration) => {
    const ready = (worker) => {
      // A newer worker waits while another serves the page. The first one
      // does not: WebKit on busy cores let the page hear that it was
      // installed only after it had taken the page over, and the note came
      // on a first visit.
      const tell = () => {
        if (worker.state === 'installed' && workers.controller && workers.controller !== worker) {
          worker.postMessage('take');
          note(tr('Готова новая версия игры. Она запустится, когда вы откроете игру в следующий раз.'));
        }
      };
      worker.addEventListener('statechange', tell);
      tell();
    };
    if (registration.waiting)
      ready(registration.waiting);
    registration.addEventListener('updatefound', () => ready(registration.installing));
    // A player may keep the tab open for days: a newer version is looked for
    // whenever the tab comes back into view, at most once an hour.
    let looked = 0;
    const look = () => {
      if (document.visibilityState === 'visible' && Date.now() - looked > 3600 * 1000) {
        looked = Date.now();
        registration.update().catch(() => {}); // offline: the set in hand serves
      }
    };
    document.addEventListener('visibilitychange', look);
    look();
  }, () => {});
}
