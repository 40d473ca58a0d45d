// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's storage failing under the game, in headless Chromium, each
// case in a profile of its own, with the fault made in the page before its
// own scripts: the listing of the stored files aborted at start-up and at a
// push, the game's connection closed mid-game, the quota filled, the storage
// never answering. Each ends in the page's message with the browser's
// reason, and the next save after the fault is stored without a reload, as
// read back by a reader of its own. A
// save whose retry waits is pushed at once when the page is hidden or goes.
// A second tab opened beside a waiting version changes nothing of the
// running tab's, and starts by itself once that tab has closed.
//   node storage.mjs SITE READSAVE OUT [CASE...]   (CASE: the cases whose names hold it; all by default)
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { launch } from './driver/chromium.mjs';
import { Screen, anotherBuild, check, decode as decodeWith, noteClear, runCases, shot as shotIn, sixes, sleep, started, step,
         stored, upload, waitScreen } from './game.mjs';
import { titleBar } from './pixels.mjs';
import { serve } from './server.mjs';

const [siteDir, readsave, out, ...only] = process.argv.slice(2);
mkdirSync(join(out, 'storage-files'), { recursive: true });
const shot = (page, name) => shotIn(page, out, `storage-${name}`);
const decode = (name, bytes) => decodeWith(readsave, out, name, bytes);

// Faults the test turns on in the page: `listing` aborts that many of the
// next listings of the store (the read-only transaction every sync starts
// with), `silent` leaves every open of it unanswered, `connections` are the
// page's connections to it, which the test closes as a browser does.
const faults = `(() => {
  window.faults = { listing: 0, silent: false };
  const openKeyCursor = IDBIndex.prototype.openKeyCursor;
  IDBIndex.prototype.openKeyCursor = function (...a) {
    const request = openKeyCursor.apply(this, a);
    if (window.faults.listing > 0) {
      --window.faults.listing;
      this.objectStore.transaction.abort();
    }
    return request;
  };
  window.connections = [];
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...a) {
    // While silent, the game's storage never answers.
    if (window.faults.silent && a[0] === '/save')
      return new EventTarget();
    const request = open.apply(this, a);
    request.addEventListener('success', () => window.connections.push(request.result));
    return request;
  };
})()`;
// The pushes that failed, counted.
const countFailures = `(() => {
  window.pushFailures = 0;
  const failed = window.morvastPage.pushFailed;
  window.morvastPage.pushFailed = (why) => { ++window.pushFailures; failed(why); };
})()`;

// A save file made by the Linux build.
function linuxFile(name) {
  const dir = join(out, 'storage-files');
  execFileSync(readsave, [name, sixes], { cwd: dir });
  const path = join(dir, `${name}.sav`);
  const bytes = readFileSync(join(dir, 'save', `${name}.sav`));
  writeFileSync(path, bytes);
  return { path, bytes };
}
const text = (page, id) => page.eval(`document.getElementById('${id}').textContent`);

// Another build: its pictures differ by a byte.
const anotherVersion = (name) => anotherBuild(siteDir, join(out, name), 'cards-ru.rcc', (pictures) => {
  pictures[pictures.length >> 1] ^= 1;
  return pictures;
});

const server = await serve({ '/site/': siteDir });
const site = server.url('/site/');

async function newPlayer(page, name) {
  await page.type(name);
  await page.key('Enter');
  await waitScreen(page, Screen.stakes, `stake screen for ${name}`);
}
// Until the store holds the file that a player's save or upload wrote.
async function holds(page, name, bytes, what) {
  const end = Date.now() + 60000;
  let files;
  for (;;) {
    files = await stored(page);
    const file = files[`/save/${name}.sav`];
    if (file && (bytes ? file.equals(bytes) : decode(name, file) === sixes))
      return files;
    if (Date.now() > end)
      throw new Error(`${what}: ${name} is not stored (${Object.keys(files)})`);
    await sleep(300);
  }
}
// Until the red line has said the push failed, with the browser's reason
// (the retry may store it a second later).
async function behind(page, reason, what) {
  await saidOn(page, 'behind', reason, 20000);
  const line = (await page.eval('window.lines.behind')).find((t) => t.includes(reason));
  check(line.startsWith('Не удалось записать коллекции'), `${what}: "${line}"`);
  step(`${what}: "${line}"`);
}
// The red line goes, and the page says so, once the store has caught up.
async function recovered(page, what) {
  await page.until("document.getElementById('behind').hidden", 60000, `the store to catch up after ${what}`);
  await said(page, 'записаны в хранилище');
}
// What each line of the strip has said, in order.
const logLines = `window.lines = {};
for (const id of ['behind', 'message']) {
  window.lines[id] = [];
  new MutationObserver(() => window.lines[id].push(document.getElementById(id).textContent))
    .observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
}`;
const saidOn = (page, id, what, timeout = 60000) =>
  page.until(`window.lines.${id}.some((t) => t.includes(${JSON.stringify(what)}))`, timeout, `the page to say "${what}"`);
const said = (page, what) => saidOn(page, 'message', what);
async function atStart(browser) {
  const page = await browser.openPage(site, { before: [faults] });
  await started(page);
  await page.eval(countFailures);
  await page.eval(logLines);
  await waitScreen(page, Screen.registration, 'registration screen');
  return page;
}

const cases = [
  // The listing aborted as the players load: the start stops with the reason
  // and "Попробовать снова", which then starts the game; the next save is stored.
  ['the listing aborted at start-up', async (browser) => {
    const page = await browser.openPage();
    const { identifier } = await page.send('Page.addScriptToEvaluateOnNewDocument',
                                           { source: `${faults}; window.faults.listing = 1;` });
    await page.go(site);
    await page.until("!document.getElementById('stopped').hidden", 60000, 'the page to say the players could not be read');
    const [said, again] = [await text(page, 'stoptext'), await text(page, 'restart')];
    check(said.includes('Не удалось прочитать коллекции') && said.includes('AbortError') && again === 'Попробовать снова',
          `an aborted listing at start-up: "${said}", "${again}"`);
    step(`the listing aborted at start-up: "${said}"`);
    await shot(page, 'listing-at-start');
    await page.send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
    const loaded = page.event('Page.loadEventFired');
    await page.eval("document.getElementById('restart').click()");
    await loaded;
    await started(page);
    await waitScreen(page, Screen.registration, '"Попробовать снова" starts the game');
    await newPlayer(page, 'Начало');
    await holds(page, 'Начало', null, 'the save after the failed start');
  }],
  // The listing aborted as a new player is pushed: the red line, the retry
  // stores that save, and an upload after it is stored too.
  ['the listing aborted at a push', async (browser) => {
    const page = await atStart(browser);
    await page.eval('window.faults.listing = 1');
    await newPlayer(page, 'Сбой');
    await behind(page, 'AbortError', 'the listing aborted at a push');
    await holds(page, 'Сбой', null, 'the retried push');
    await recovered(page, 'an aborted listing');
    const file = linuxFile('После');
    const answer = await upload(page, file.path);
    check(!answer.refused && answer.text.includes('загружена'), `an upload after the fault: ${answer.text}`);
    await holds(page, 'После', file.bytes, 'the upload after the fault');
  }],
  // The game's connection closed by the browser mid-game: the next push
  // fails on it, and the retry opens a fresh one.
  ['the connection closed mid-game', async (browser) => {
    const page = await atStart(browser);
    await newPlayer(page, 'Связь');
    await holds(page, 'Связь', null, 'the save before the connection closed');
    await page.eval('window.connections.forEach((db) => db.close())');
    const file = linuxFile('Закрыто');
    const answer = await upload(page, file.path);
    check(answer.text.includes('Закрыто'), `an upload on a closed connection: ${answer.text}`);
    await behind(page, 'InvalidStateError', 'the connection closed mid-game');
    await holds(page, 'Закрыто', file.bytes, 'the upload after the connection closed');
    await recovered(page, 'a closed connection');
    await said(page, 'загружена');
  }],
  // The quota filled: the upload's wait ends with the reason while the fault
  // lasts, and the file is stored and called loaded once it is gone.
  ['the quota filled', async (browser) => {
    const page = await atStart(browser);
    await page.send('Storage.overrideQuotaForOrigin', { origin: server.url(''), quotaSize: 1 });
    const file = linuxFile('Полно');
    const answer = await upload(page, file.path);
    check(answer.refused && answer.text.includes('пока не записало') && answer.text.includes('QuotaExceededError'),
          `an upload while the quota is full: ${answer.text}`);
    step(`the quota filled: the upload says "${answer.text}"`);
    await behind(page, 'QuotaExceededError', 'the quota filled');
    await shot(page, 'quota');
    await page.send('Storage.overrideQuotaForOrigin', { origin: server.url('') });
    await holds(page, 'Полно', file.bytes, 'the upload once the quota is back');
    await said(page, 'загружена');
  }],
  // A failed save's note, at the sizes where it hid the game: a 1000 × 613
  // page (the default here), where it covered the stake screen's "Вперед",
  // and a 1366 × 768 laptop's 1366 × 570, where it covered the game's foot
  // (and Chromium blanked the title bar): every screen whole beside it, and
  // played by the mouse.
  ['a note leaves the game whole', async (browser) => {
    const page = await atStart(browser);
    await page.send('Storage.overrideQuotaForOrigin', { origin: server.url(''), quotaSize: 1 });
    await newPlayer(page, 'Беглец');
    await behind(page, 'QuotaExceededError', 'the quota filled');
    const size = async (width, height) => {
      await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
      await page.until(`innerWidth === ${width} && innerHeight === ${height}`, 5000, `a ${width} × ${height} page`);
      return `${width} × ${height}`;
    };
    // Where the stake screen's card list and "Вперед" are, from its title bar.
    const click = async (bar, dx, dy) => page.click(bar.x + dx, bar.y + dy);
    let where = await noteClear(page, 'a failed save at 1000 × 613');
    let bar = await waitScreen(page, Screen.stakes, `the stake screen whole, the note ${where}`);
    await shot(page, 'note-stakes');
    await click(bar, 40, 100);
    await click(bar, 310, 500);
    await waitScreen(page, Screen.table, 'the table, by the mouse on "Вперед"');
    for (const [width, height] of [[1366, 570], [1000, 560], [1280, 620]]) {
      const what = await size(width, height);
      where = await noteClear(page, `a failed save at ${what}`);
      bar = await waitScreen(page, Screen.table, `at ${what}, the table whole, the note ${where}`);
      const [left, right] = await page.eval("(() => { const g = document.getElementById('game').getBoundingClientRect(); return [g.left, g.right]; })()");
      check(bar.x >= left && bar.x + bar.width <= right, `at ${what} the table stands at ${bar.x}, the game from ${left} to ${right}`);
      await shot(page, `note-${width}x${height}`);
    }
    // The note gone, the game has the page again.
    await page.send('Storage.overrideQuotaForOrigin', { origin: server.url('') });
    await recovered(page, 'the quota back');
    await page.eval("document.getElementById('note').click()");
    await page.until("document.getElementById('note').hidden && document.getElementById('game').getBoundingClientRect().width === innerWidth",
                     5000, 'the game to have the whole page once the note is gone');
    for (const end = Date.now() + 10000; ; await sleep(150)) {
      bar = titleBar(await page.screenshot());
      if (bar.width === Screen.table && Math.abs(bar.x + bar.width / 2 - 640) <= 2)
        break;
      check(Date.now() < end, `the table's title bar ${bar.width} px wide, its middle at ${bar.x + bar.width / 2}, not the page's`);
    }
    step('the note gone, the table is centred on the whole page again');
  }],
  // A language chosen while a save is only in the game's memory: the page
  // does not start again over it, says why in the chosen language, and
  // starts in it once the store has the save.
  ['a language chosen while a save is only in memory', async (browser) => {
    const page = await atStart(browser);
    await page.send('Storage.overrideQuotaForOrigin', { origin: server.url(''), quotaSize: 1 });
    const file = linuxFile('Память');
    await upload(page, file.path);
    await behind(page, 'QuotaExceededError', 'the quota filled');
    await page.eval('window.morvastStayed = true');
    await page.eval(`(() => { const s = document.getElementById('language');
                              s.value = 'en'; s.dispatchEvent(new Event('change')); })()`);
    await said(page, 'download the player file');
    await sleep(1000);
    check(await page.eval('window.morvastStayed === true'), 'the page started again over a save only in memory');
    step('a language chosen while the store is behind: the page waits and says why');
    await page.send('Storage.overrideQuotaForOrigin', { origin: server.url('') });
    // Asked again while the page starts over, which ends an evaluation under way.
    for (const end = Date.now() + 60000; ;) {
      const now = await page.eval("[document.documentElement.lang, !!window.morvastStayed]").catch(() => null);
      if (now && now[0] === 'en' && !now[1])
        break;
      check(Date.now() < end, 'the page did not start again in English once the save was stored');
      await sleep(200);
    }
    await started(page);
    await holds(page, 'Память', file.bytes, 'the upload, after the page started again');
    step('once the store has the save, the page starts again in the language chosen, and the save is there');
  }],
  // The storage never answering (an open that never ends, after the browser
  // closed the connection): the push ends as failed, the upload's wait ends
  // with the reason, and once the storage answers the file is stored.
  ['the storage never answering', async (browser) => {
    const page = await atStart(browser);
    await page.eval("window.faults.silent = true; window.connections.forEach((db) => db.dispatchEvent(new Event('close')))");
    const file = linuxFile('Тишина');
    await page.setFiles('file', [file.path]);
    await saidOn(page, 'message', 'не ответило', 40000);
    const waited = (await page.eval('window.lines.message')).find((t) => t.includes('не ответило'));
    check(waited.includes('Тишина') && waited.includes('TimeoutError'), `an upload the storage never answered: ${waited}`);
    step(`the storage never answering: the upload says "${waited}"`);
    await behind(page, 'TimeoutError', 'the storage never answering');
    await page.eval('window.faults.silent = false');
    await holds(page, 'Тишина', file.bytes, 'the upload once the storage answers');
    await said(page, 'загружена');
  }],
  // A save whose retry waits for a long pause is pushed at once as the page
  // is hidden (a phone's switch of apps, after which the tab may be discarded
  // without a word) or goes.
  ...[['hidden', `Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
                  document.dispatchEvent(new Event('visibilitychange'))`],
      ['going', "window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true }))"]].map(([how, event]) =>
    [`a waiting save pushed as the page is ${how}`, async (browser) => {
      const page = await atStart(browser);
      await page.send('Storage.overrideQuotaForOrigin', { origin: server.url(''), quotaSize: 1 });
      await newPlayer(page, 'Уход');
      // Failed after pauses of 1, 2, 4 and 8 s: the next retry is 15 s away.
      await page.until('window.pushFailures >= 5', 40000, 'five failed pushes');
      await page.send('Storage.overrideQuotaForOrigin', { origin: server.url('') });
      const failures = await page.eval('window.pushFailures');
      await page.eval(event);
      await sleep(4000);
      const files = await stored(page);
      check(files['/save/Уход.sav'] && decode('Уход', files['/save/Уход.sav']) === sixes && failures === 5,
            `the save 4 s after the page was ${how}: ${Object.keys(files)} (${failures} failures)`);
      step(`a save whose retry waited 15 s was stored at once as the page was ${how}`);
    }]),
  // A second tab beside a running one whose pictures have not come, with a
  // newer version waiting: the second is refused and takes nothing, so the
  // running tab's pictures still come from its own set; once the running tab
  // closes, the second starts by itself.
  ['a second tab beside a waiting version', async (browser) => {
    // The running tab's pictures held back, as on a slow start.
    const holdPictures = `(() => {
      const fetch = window.fetch;
      const held = new Promise((resolve) => { window.releasePictures = resolve; });
      window.fetch = function (input, init) {
        return String(input.url || input).endsWith('cards-ru.rcc') ? held.then(() => fetch.call(this, input, init))
          : fetch.call(this, input, init);
      };
    })()`;
    let first = await browser.openPage(site);
    await started(first);
    await first.until('navigator.serviceWorker.controller !== null', 60000, 'the site to be kept offline');
    const set = await first.eval('caches.keys()');
    await first.close();
    try {
      first = await browser.openPage(site, { before: [holdPictures] });
      await started(first);
      await waitScreen(first, Screen.registration, 'registration screen of the running tab');
      server.routes['/site/'] = anotherVersion('next-version');
      await first.eval('navigator.serviceWorker.getRegistration().then((r) => r.update())');
      await first.until('navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)', 60000,
                        'the next version to wait');
      // What the second tab's start says, from its first moment: a tab that
      // took the waiting version says it is starting it.
      const logStart = `document.addEventListener('DOMContentLoaded', () => {
        window.startSaid = [document.getElementById('loadstate').textContent];
        new MutationObserver(() => window.startSaid.push(document.getElementById('loadstate').textContent))
          .observe(document.getElementById('loadstate'), { childList: true, characterData: true, subtree: true });
      })`;
      const second = await browser.openPage(site, { before: [logStart] });
      await second.until("!document.getElementById('stopped').hidden", 30000, 'the second tab to be refused');
      const startSaid = await second.eval('window.startSaid');
      check(!startSaid.some((t) => t.includes('новой версии')), `the refused tab's start: ${JSON.stringify(startSaid)}`);
      check((await text(second, 'stoptext')).includes('другой вкладке'), `the second tab: ${await text(second, 'stoptext')}`);
      await sleep(2000);
      const now = await first.eval('Promise.all([caches.keys(), navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)])');
      check(now[0].includes(set[0]) && now[1], `the refused tab took the next version: ${JSON.stringify(now)}`);
      await first.front();
      // What the pictures' line says once they are let through: another
      // build's file, had the refused tab let the next version take over.
      await first.eval(`window.picturesSaid = [];
        new MutationObserver(() => window.picturesSaid.push(document.getElementById('pictures').textContent))
          .observe(document.getElementById('pictures'), { childList: true, characterData: true, subtree: true });
        window.releasePictures()`);
      // Only a tab that has taken its pictures lets the next version in.
      await first.until(`caches.keys().then((k) => k.length === 1 && k[0] !== ${JSON.stringify(set[0])})`, 120000,
                        'the running tab to take its pictures and let the next version in');
      const pictures = await first.eval("window.picturesSaid.concat(document.getElementById('pictures').textContent).filter(Boolean)");
      check(pictures.length === 0, `the running tab's pictures: ${JSON.stringify(pictures)}`);
      step('a second tab beside a waiting version is refused and leaves the running tab its set and pictures');
      await first.close();
      await second.front();
      await started(second);
      await waitScreen(second, Screen.registration, 'the second tab started by itself once the first closed');
    } finally {
      server.routes['/site/'] = siteDir;
    }
  }],
];

const chosen = cases.filter(([what]) => !only.length || only.some((o) => what.includes(o)));
try {
  await runCases(chosen, () => launch({ width: 1000, height: 700 }));
  console.log('web: storage passed');
} catch (e) {
  console.error(`web: FAILED: ${e.message}`);
  process.exitCode = 1;
} finally {
  await server.stop();
}
