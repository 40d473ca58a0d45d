// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's page as the web tests see it, in any engine: its screens from
// the pixels, its collections in the browser's storage, and its bar.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pageShows, twoFrames } from './driver/common.mjs';
import { titleBar } from './pixels.mjs';

export const sixes = '111100000000000000000000000000000000';
// The width of each screen's title bar in the page: its client width and a
// frame of 3 pixels either side.
export const Screen = { registration: 561, stakes: 566, table: 746, outcome: 388, rules: 600 };

export const step = (what) => console.log(`web: ${what}`);
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
export function check(ok, what) {
  if (!ok)
    throw new Error(what);
}

export async function shot(page, out, name) {
  const png = await page.screenshot();
  writeFileSync(join(out, `${name}.png`), png);
  return png;
}

// Until the page shows the screen, by its title bar's width.
export async function waitScreen(page, width, what, timeout = 30000) {
  const end = Date.now() + timeout;
  let seen;
  while (Date.now() < end) {
    seen = titleBar(await page.screenshot());
    if (seen.width === width) {
      step(what);
      return seen;
    }
    await sleep(150);
  }
  // What the page shows instead: its stop screen, a note, a state of loading.
  const shown = await page.eval(pageShows).catch((e) => e.message);
  throw new Error(`no ${what}: the widest title bar is ${seen?.width} px; the page shows: ${shown || 'nothing of its own'}`);
}

// Deals until ended(screenshot) says the match is over, and returns how many.
// Each deal waits until the page has drawn the one before: a deal sent while
// the deciding one is still being handled would land on the outcome screen
// and close it.
export async function dealToTheEnd(page, deal, ended, shoot = () => page.screenshot()) {
  let before = await shoot();
  for (let deals = 1; deals <= 400; ++deals) {
    await deal();
    let now = await shoot();
    for (const end = Date.now() + 5000; now.equals(before) && Date.now() < end; now = await shoot())
      await sleep(50);
    if (ended(now))
      return deals;
    before = now;
  }
  throw new Error('no end of the match in 400 deals');
}

// On the stake screen: the first card staked by keys, and on to the table.
export async function stakeFirstCard(page, what = 'table') {
  await page.key('ArrowDown');
  await page.key('Tab');
  await page.key('Enter');
  return waitScreen(page, Screen.table, what);
}

// The files in the browser's own storage for the site (IDBFS's IndexedDB
// store), read through the page: path to bytes.
export async function stored(page) {
  const files = await page.eval(`new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result, files = {};
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve(files); return; }
      const tx = db.transaction('FILE_DATA', 'readonly');
      const cursor = tx.objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return;
        if (c.value.contents) files[c.key] = Array.from(c.value.contents);
        c.continue();
      };
      tx.oncomplete = () => { db.close(); resolve(files); };
    };
  })`);
  return Object.fromEntries(Object.entries(files).map(([k, v]) => [k, Buffer.from(v)]));
}

export const same = (a, b) => JSON.stringify(Object.entries(a).sort().map(([k, v]) => [k, v.toString('hex')]))
                           === JSON.stringify(Object.entries(b).sort().map(([k, v]) => [k, v.toString('hex')]));

// The Linux build's reader decodes a stored file.
export function decode(readsave, out, name, bytes) {
  const dir = join(out, 'decode');
  mkdirSync(join(dir, 'save'), { recursive: true });
  writeFileSync(join(dir, 'save', `${name}.sav`), bytes);
  return execFileSync(readsave, [name], { cwd: dir, encoding: 'utf8' }).trim();
}

// How many saves the page has pushed to the storage since it started.
export const pushes = (page) => page.eval('window.morvastPushes || 0');
export async function countPushes(page) {
  await page.eval(`(() => {
    window.morvastPushes = 0;
    const saved = window.morvastPage.saved;
    window.morvastPage.saved = () => { ++window.morvastPushes; saved(); };
  })()`);
}

export async function started(page) {
  await page.until("document.getElementById('loading').hidden", 120000, 'the game to start');
  await countPushes(page);
  await page.eval("document.getElementById('screen').focus()");
}

export async function open(browser, url) {
  const page = await browser.openPage(url);
  await started(page);
  return page;
}

// A click, as a mouse makes it, in the middle of one of the page's elements;
// a folded bar is opened first.
export async function clickOn(page, id) {
  if (id !== 'menu' && await page.eval("document.body.classList.contains('folded') && !document.body.classList.contains('open')")) {
    await clickOn(page, 'menu');
    await page.until("document.body.classList.contains('open')", 5000, 'the folded bar to open');
  }
  const [x, y] = await page.eval(`(() => { const r = document.getElementById(${JSON.stringify(id)}).getBoundingClientRect();
                                           return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  await page.click(x, y);
}

// While a note shows, the game has room of its own below or beside it, so
// that no control of any screen is under the note: checked wherever the page
// is wide enough to hold the table and a column beside it (where it is not,
// the page has nowhere else for it). Returns where the note stands.
export const Table = { width: 750, height: 545 };
export async function noteClear(page, what) {
  await page.eval(twoFrames);
  const [note, game, width, beside] = await page.eval(`(() => {
    const box = (id) => { const b = document.getElementById(id).getBoundingClientRect();
                          return { left: b.left, top: b.top, right: b.right, bottom: b.bottom }; };
    return [box('note'), box('game'), document.documentElement.clientWidth,
            document.getElementById('note').classList.contains('beside')];
  })()`);
  if (width < Table.width + 160)
    return 'over the game';
  const over = note.left < game.right && note.right > game.left && note.top < game.bottom && note.bottom > game.top;
  const where = `the note at ${Math.round(note.left)},${Math.round(note.top)}–${Math.round(note.right)},${Math.round(note.bottom)}, ` +
                `the game ${Math.round(game.right - game.left)} × ${Math.round(game.bottom - game.top)}`;
  check(!over && game.right - game.left >= Table.width && (beside || game.bottom - game.top >= Table.height),
        `${what}: the note lies over the game (${where})`);
  return beside ? 'beside the game' : 'below the game';
}

// The page's answer to a file handed to its "load a file" button: the note it
// settles on (a stored file is announced once the storage holds it). The
// note that a new version is ready is no answer: in WebKit, on two busy
// cores, it twice came just before or after a refusal.
export async function upload(page, path) {
  const read = "[document.getElementById('note').textContent, document.getElementById('note').classList.contains('bad')]";
  const [before] = await page.eval(read);
  await page.setFiles('file', [path]);
  // Read once and kept: a note that comes after the answer (the new
  // version's) must not stand in for it.
  let note;
  for (const end = Date.now() + 10000; ; await sleep(50)) {
    note = await page.eval(read);
    if (note[0] !== before && !/записывается|being written|Готова новая версия|new version/.test(note[0]))
      break;
    check(Date.now() < end, `no answer to the upload of ${path}: the note says «${note[0]}»`);
  }
  await noteClear(page, 'an upload');
  await page.eval("document.getElementById('note').click(); document.getElementById('screen').focus()");
  return { text: note[0], refused: note[1] };
}

// Each case (a name and a body that takes a browser) in a browser of its own,
// from `launch`; every case runs, each failure is told, and `after` tidies up
// after each. Throws once all have run if any failed.
export async function runCases(cases, launch, after = () => {}) {
  const failed = [];
  for (const [what, body] of cases) {
    const browser = await launch();
    try {
      await body(browser);
    } catch (e) {
      console.error(`web: FAILED: ${what}: ${e.message}`);
      failed.push(what);
    } finally {
      await browser.close();
      await after();
    }
  }
  check(failed.length === 0, `${failed.length} of ${cases.length} cases failed`);
}

// A copy of the site at DIR that is another build: FILE changed by `change`
// (its bytes in, the new bytes out), and its worker's hash of it and name of
// the set with it; the rest is the same.
export function anotherBuild(siteDir, dir, file, change) {
  rmSync(dir, { recursive: true, force: true });
  cpSync(siteDir, dir, { recursive: true });
  const sha256 = () => createHash('sha256').update(readFileSync(join(dir, file))).digest('hex');
  const before = sha256();
  writeFileSync(join(dir, file), change(readFileSync(join(dir, file))));
  const sw = readFileSync(join(dir, 'sw.js'), 'utf8');
  const version = /const Version = '([0-9a-f]+)';/.exec(sw)[1];
  writeFileSync(join(dir, 'sw.js'), sw.replace(before, sha256()).replace(version, sha256().slice(0, 16)));
  return dir;
}
