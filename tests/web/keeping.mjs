// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The collection that the browser keeps and the game that starts offline, in
// ENGINE (chromium, firefox or webkit), as a player meets them: persistent
// storage refused and granted; a second visit with the server stopped; a new
// version of the site taken whole at the next start; a refused Web Lock.
// Chromium alone offers the rest through its protocol: the app's manifest and
// its installability check; a push to the storage that fails (the quota
// override) and is retried, with the question before the tab closes; an upload
// at the size limit and past it; and the page's bar shut while a failing game
// says why. Screenshots go to OUT/ENGINE.
//   NODE_PATH=/usr/share/nodejs node keeping.mjs ENGINE SITE PROBE_SITE READSAVE OUT
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch } from './driver/index.mjs';
import { Screen, check, decode as decodeWith, same, shot as shotIn, sixes, sleep, started, step, stored, upload,
         stakeFirstCard, waitScreen } from './game.mjs';
import { serve } from './server.mjs';

const [engine, siteDir, probeDir, readsave, outTop] = process.argv.slice(2);
const out = join(outTop, engine);
const top = new URL('../..', import.meta.url).pathname;
// WebDriver, WebKit's protocol, runs no script of the test's before the page's
// own, and sets no permission: WebKit answers a request for persistent storage
// with no by itself.
const early = engine !== 'webkit', permissions = engine !== 'webkit';
mkdirSync(join(out, 'files'), { recursive: true });
const shot = (page, name) => shotIn(page, out, name);
const decode = (name, bytes) => decodeWith(readsave, out, name, bytes);

const server = await serve({ '/site/': siteDir, '/probe/': probeDir });
const site = server.url('/site/');
const origin = server.url('');

// Which build's WebAssembly the page compiled: a second build carries a custom
// section that names it.
const watchWasm = `(() => {
  const seen = (m) => {
    const s = WebAssembly.Module.customSections(m, 'morvast-build');
    window.morvastWasmBuild = s.length ? new TextDecoder().decode(s[0]) : '1';
    return m;
  };
  const streaming = WebAssembly.compileStreaming, compile = WebAssembly.compile;
  WebAssembly.compileStreaming = (...a) => streaming.apply(WebAssembly, a).then(seen);
  WebAssembly.compile = (...a) => compile.apply(WebAssembly, a).then(seen);
})()`;
// Each request for persistent storage is counted, and held unanswered (as
// Firefox holds it while its question waits) until the test lets it through.
const holdPersist = `(() => {
  const persist = StorageManager.prototype.persist;
  window.persistAsked = 0;
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  window.releasePersist = release;
  StorageManager.prototype.persist = function () {
    ++window.persistAsked;
    return released.then(() => persist.call(this));
  };
})()`;
// What the page's note has said, in order.
const logNotes = `new MutationObserver(() => {
  (window.noteLog = window.noteLog || []).push(document.getElementById('note').textContent);
}).observe(document.getElementById('note'), { childList: true, characterData: true, subtree: true })`;

const openWith = (browser, url, ...scripts) => browser.openPage(url, { before: scripts });
// Until the game is up, across the page's own reloads (a new version taken).
async function startedAcrossReloads(page) {
  const end = Date.now() + 120000;
  for (;;) {
    try {
      await page.until("document.getElementById('loading').hidden && document.readyState === 'complete'", 20000);
      await sleep(300);
      await started(page);
      return;
    } catch (e) {
      if (Date.now() > end)
        throw e;
      await sleep(300);
    }
  }
}
const text = (page, id) => page.eval(`document.getElementById('${id}').textContent`);
const setPersistence = async (browser, setting) => {
  if (permissions)
    await browser.setPermission('persistent-storage', setting, origin);
};
async function newPlayer(page, name) {
  await page.type(name);
  await page.key('Enter');
  await waitScreen(page, Screen.stakes, `stake screen for ${name}`);
}
// A save file made by the Linux build, with `extra` bytes after its line.
function linuxFile(name, mask, size) {
  const dir = join(out, 'files');
  execFileSync(readsave, [name, mask], { cwd: dir });
  let bytes = readFileSync(join(dir, 'save', `${name}.sav`));
  if (size)
    bytes = Buffer.concat([bytes, Buffer.from('\r'), Buffer.alloc(size - bytes.length - 1, 0x2e)]);
  const path = join(dir, `${name}.sav`);
  writeFileSync(path, bytes);
  return { path, bytes };
}

let browser = await launch(engine, { width: 1000, height: 700 });
let dialogs = browser.dialogs;
let stayOnUnload = false;
const answerDialogs = ({ type }) => !(type === 'beforeunload' && stayOnUnload);
browser.onDialog(answerDialogs);
try {
  step(`${engine}: ${await browser.version()}`);
  // A first visit: the site's files are kept, and in Chromium the app can be
  // installed.
  await setPersistence(browser, 'denied');
  let page = await openWith(browser, site, ...(early ? [watchWasm, holdPersist] : []));
  await started(page);
  if (!early)
    await page.eval(holdPersist);
  await page.eval(logNotes);
  await waitScreen(page, Screen.registration, 'registration screen on a first visit');
  await page.until('navigator.serviceWorker.controller !== null', 120000, 'the service worker to serve the page');
  if (engine === 'chromium') {
    const manifest = await page.send('Page.getAppManifest');
    const m = JSON.parse(manifest.data || '{}');
    check(manifest.errors.length === 0 && m.name === 'Morvast' && m.lang === 'ru' && m.display === 'standalone',
          `manifest ${manifest.url}: ${JSON.stringify(manifest.errors)} ${manifest.data}`);
    const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, `not installable: ${JSON.stringify(installabilityErrors)}`);
    step('the manifest is found (Morvast, ru) and Chromium finds the app installable');
  }

  // Persistence is asked for once, after the first save, and play goes on
  // while the browser has not answered; refused, the page says so.
  await sleep(1000);
  check(await page.eval('window.persistAsked') === 0, 'persistence asked for before any save');
  await newPlayer(page, 'Путник');
  await page.until('window.persistAsked === 1', 10000, 'persistence to be asked for after the first save');
  await page.key('ArrowDown');
  await page.key('Tab');
  await page.key('Enter');
  await waitScreen(page, Screen.table, 'table while the browser has not answered');
  check(await page.eval('window.persistAsked') === 1, 'persistence asked for twice');
  await page.eval('window.releasePersist()');
  await page.until("document.getElementById('keeping').textContent.includes('Браузер может стереть')", 10000,
                   'the page to say that the browser may clear the collections');
  check((await page.eval("document.getElementById('keeping').title")).includes('Скачайте файл игрока'),
        'no advice when the collections are not kept for sure');
  await shot(page, 'persistence-refused');
  step('persistence is asked for after the first save, play goes on unanswered; refused, the page says so');

  // A second visit with the server stopped: the game starts, a new player
  // registers, and the save reaches the browser's storage. Persistence is
  // granted this time.
  await server.stop();
  await setPersistence(browser, 'granted');
  await page.reload();
  await started(page);
  // The held request comes back with each load: this time it goes through
  // (Firefox asks again where Chromium already knows it is granted).
  await page.eval('window.releasePersist?.()');
  await waitScreen(page, Screen.registration, 'registration screen with the server stopped');
  await newPlayer(page, 'Поезд');
  await page.until('window.morvastPushes >= 1', 10000, 'the offline save to reach the storage');
  let files = await stored(page);
  check(Object.keys(files).sort().join() === '/save/Поезд.sav,/save/Путник.sav', `stored offline: ${Object.keys(files)}`);
  check(decode('Поезд', files['/save/Поезд.sav']) === sixes, 'the offline player does not hold the four sixes');
  if (permissions) {
    await page.until("document.getElementById('keeping').textContent.includes('надёжно')", 10000,
                     'the page to say that the collections are kept');
  } else {
    await page.until("document.getElementById('keeping').textContent.includes('Браузер может стереть')", 10000,
                     'the page to say that the browser may clear the collections');
  }
  await shot(page, 'offline');
  step(`offline: the game starts, a new player is stored; ${permissions ? 'persistence granted is shown'
    : 'WebKit grants no persistence, which the page says'}`);

  // The server back: the stored files are all there.
  await server.start();
  await page.reload();
  await started(page);
  await waitScreen(page, Screen.registration, 'registration screen with the server back');
  check(same(await stored(page), files), 'the stored files changed with the server back');
  const listed = await page.eval("[...document.getElementById('players').options].map((o) => o.value).join()");
  check(listed === 'Поезд,Путник', `listed with the server back: ${listed}`);
  step('with the server back, both collections are there');

  // A new version at the same address. The open tab keeps its build; the next
  // start runs the new one entire, and the first set is gone.
  await page.key('ArrowDown');
  await page.key('Enter');
  await waitScreen(page, Screen.stakes, 'stake screen before the update');
  const firstSets = await page.eval('caches.keys()');
  const second = join(out, 'site-2');
  rmSync(second, { recursive: true, force: true });
  cpSync(siteDir, second, { recursive: true });
  writeFileSync(join(second, 'index.html'),
                readFileSync(join(second, 'index.html'), 'utf8').replace('<head>', '<head>\n<meta name="morvast-build" content="2">'));
  appendFileSync(join(second, 'morvast.js'), '\n;globalThis.morvastBuild = 2;\n');
  // A custom section: id 0, its size, the name's length and name, then "2".
  const name = Buffer.from('morvast-build');
  appendFileSync(join(second, 'morvast.wasm'), Buffer.concat([Buffer.from([0, name.length + 2, name.length]), name, Buffer.from('2')]));
  const version = execFileSync('bash', [join(top, 'tools/web-offline.sh'), second], { encoding: 'utf8' }).trim();
  // The set in use holds English pictures, as after English chosen in the bar:
  // the new version keeps those, whatever language the worker's address names.
  // The worker is told as the page tells it, after the page's own word of its
  // Russian pictures, and keeps what it is told in that order.
  const keptPictures = (set) => `caches.open(${set}).then((s) => s.keys())
    .then((k) => k.map((r) => r.url.split('/').pop()).filter((f) => /^cards-.*\.rcc$/.test(f)).join())`;
  await page.until('!!navigator.serviceWorker.controller && window.morvastPicturesTold >= 1', 120000,
                   'the page to have told the worker its pictures');
  await page.eval("navigator.serviceWorker.controller.postMessage({ pictures: 'en' })");
  await page.until(`caches.keys().then(([set]) => ${keptPictures('set')}).then((k) => k === 'cards-en.rcc')`, 60000,
                   'the set in use to keep the English pictures');
  const swapped = await page.eval(`caches.keys().then(([set]) => ${keptPictures('set')})`);
  check(swapped === 'cards-en.rcc', `the set in use holds ${swapped}`);
  server.routes['/site/'] = second;
  // The browser's own look for a newer version (the page asks when the tab
  // comes back into view).
  // Asked again now and then: a look made while a loaded machine's engine
  // was still busy may find nothing, and the browser's next own look waits
  // for a navigation.
  await page.until(`(() => {
    const ready = document.getElementById('note').textContent.includes('новая версия');
    if (!ready && Date.now() - (window.lookedForUpdate || 0) > 20000) {
      window.lookedForUpdate = Date.now();
      navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {});
    }
    return ready;
  })()`, 180000, 'the page to say that a new version is ready');
  const newSet = `morvast ${version} ${site}`;
  await page.until(`caches.keys().then((k) => k.join() === ${JSON.stringify(newSet)})`, 180000, 'the new set to take over');
  const newPictures = await page.eval(keptPictures(JSON.stringify(newSet)));
  check(newPictures === 'cards-en.rcc', `the new set keeps the pictures ${newPictures}, not the last set's English`);
  await stakeFirstCard(page, 'table of the first build after the update arrived');
  await page.key('Enter');
  await sleep(500);
  const running = await page.eval("[window.morvastBuild, window.morvastWasmBuild, document.querySelector('meta[name=morvast-build]')]");
  check(running[0] == null && (early ? running[1] === '1' : running[1] == null) && running[2] == null,
        `the open tab runs ${JSON.stringify(running)}`);
  await shot(page, 'update-ready');
  step('a new version is fetched in the background; the open tab keeps playing the first build');

  const beforeUpdate = await stored(page);
  await page.reload();
  await startedAcrossReloads(page);
  await waitScreen(page, Screen.registration, 'registration screen of the second build');
  const now = await page.eval("[window.morvastBuild, window.morvastWasmBuild, document.querySelector('meta[name=morvast-build]')?.content, navigator.serviceWorker.controller.scriptURL]");
  check(now[0] === 2 && (early ? now[1] === '2' : now[1] == null) && now[2] === '2', `the next start runs ${JSON.stringify(now)}`);
  const sets = await page.eval('caches.keys()');
  check(sets.join() === newSet && !firstSets.includes(sets[0]), `sets after the update: ${sets} (before: ${firstSets})`);
  check(same(await stored(page), beforeUpdate), 'the update changed the collections');
  // The Russian page fetched its own pictures, which took the English ones' place.
  await page.until(`${keptPictures(JSON.stringify(newSet))}.then((k) => k === 'cards-ru.rcc')`, 60000,
                   'the set to keep the Russian pictures the page fetched');
  step(`the next start runs the second build entire${early ? '' : ' (its page and script; WebKit\'s WebAssembly unseen)'}; ` +
       'the first set is gone; the collections are untouched; the set keeps the pictures of the last set\'s ' +
       'language, then those the page fetched');

  // A refused Web Lock: the page says why the game cannot start.
  if (early) {
    await page.close();
    page = await openWith(browser, site,
      "LockManager.prototype.request = () => Promise.reject(new DOMException('The request was denied.', 'SecurityError'))");
    await page.until("!document.getElementById('stopped').hidden", 30000, 'the page to say why the game cannot start');
    const refused = await text(page, 'stoptext');
    check(refused.includes('не дал') && refused.includes('SecurityError'), `a refused lock: ${refused}`);
    await shot(page, 'lock-refused');
    step('a refused Web Lock stops the start with the reason');

    // A browser without Web Locks: the game starts, and the page says what a
    // second tab would do.
    await page.close();
    page = await openWith(browser, site, "Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined })");
    await started(page);
    await waitScreen(page, Screen.registration, 'registration screen without Web Locks');
    check((await text(page, 'message')).includes('Играйте только в одной вкладке'), `without Web Locks: ${await text(page, 'note')}`);
    await shot(page, 'no-locks');
    step('without Web Locks the game starts, and the page says to play in one tab');
  }

  await browser.close();
  if (engine === 'chromium') {
    // A push that fails, in a profile of its own whose storage is not persistent
    // (a persistent origin's quota is not the one that the protocol overrides).
    browser = await launch(engine, { width: 1000, height: 700 });
    dialogs = browser.dialogs;
    browser.onDialog(answerDialogs);
    page = await openWith(browser, site);
    await started(page);
    await page.eval(logNotes);
    await waitScreen(page, Screen.registration, 'registration screen in a new profile');
    // A push that fails: the quota all but gone. The page keeps its note, asks
    // before the tab closes and tries again; an upload is not called loaded
    // while it is not stored.
    files = await stored(page);
    await page.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
    await newPlayer(page, 'Квота');
    await page.until("!document.getElementById('behind').hidden", 10000, 'the page to say the push failed');
    const failed = await text(page, 'behind');
    check(failed.includes('Не удалось записать') && failed.includes('QuotaExceededError'), `after a failed push: ${failed}`);
    const top1 = linuxFile('Сверху', '000011110000000000000000000000000001');
    await page.setFiles('file', [top1.path]);
    await sleep(3000);
    // The upload's own note does not hide why the store is behind, nor does a
    // later failure of the same push change the reason.
    const still = await page.eval("[document.getElementById('behind').hidden, document.getElementById('behind').textContent, document.getElementById('message').textContent]");
    check(!still[0] && still[1] === failed && still[2].includes('Сверху'),
          `after an upload while the store is behind: ${JSON.stringify(still)}`);
    stayOnUnload = true;
    const asked = page.event('Page.javascriptDialogOpening', { timeout: 10000 });
    await page.send('Page.reload', {});
    check((await asked).type === 'beforeunload', 'no question before the tab closes');
    await sleep(500);
    stayOnUnload = false;
    check(await page.eval("document.getElementById('loading').hidden") && (await text(page, 'behind')).includes('Не удалось записать'),
          'the page went, or lost its note, while the store was behind');
    let log = await page.eval('window.noteLog');
    check(!log.some((t) => t.includes('загружена')), `an unstored upload was called loaded: ${log}`);
    check(same(await stored(page), files), 'a failed push changed the storage');
    await shot(page, 'push-failed');
    step('a failed push keeps its note and the question before closing; an upload is not called loaded');

    await page.send('Storage.overrideQuotaForOrigin', { origin });
    await page.until("window.noteLog.some((t) => t.includes('записаны в хранилище'))", 60000, 'the retry to store the save');
    await page.until("document.getElementById('note').textContent.includes('загружена')", 10000, 'the upload to be called loaded');
    files = await stored(page);
    check(decode('Квота', files['/save/Квота.sav']) === sixes, 'the retried save does not decode as written');
    check(files['/save/Сверху.sav']?.equals(top1.bytes), 'the retried upload is not stored as it came');
    const askedAgain = dialogs.length;
    await page.reload();
    await started(page);
    check(dialogs.length === askedAgain, 'the page asked before closing with everything stored');
    step('once the quota is back, the retry stores the save and the upload; the stored file decodes');

    // An upload exactly at the limit comes in; one byte more is refused.
    await waitScreen(page, Screen.registration, 'registration screen for the uploads');
    files = await stored(page);
    const atLimit = linuxFile('Предел', sixes, 64 * 1024);
    let answer = await upload(page, atLimit.path);
    check(!answer.refused && answer.text.includes('загружена'), `a file of 64 KiB: ${answer.text}`);
    files = await stored(page);
    check(files['/save/Предел.sav']?.equals(atLimit.bytes), 'a file of 64 KiB is not stored as it came');
    const over = linuxFile('Больше', sixes, 64 * 1024 + 1);
    answer = await upload(page, over.path);
    check(answer.refused && answer.text.includes('слишком велик'), `a file of 64 KiB and a byte: ${answer.text}`);
    await sleep(300);
    check(same(await stored(page), files), 'a refused upload changed the storage');
    step('a file of exactly 64 KiB is stored as it came; one byte more is refused');

    // A game that fails inside the page: while its message shows, the bar takes
    // nothing in. (The game's tab goes first, with its lock.)
    await page.close();
    page = await openWith(browser, server.url('/probe/'));
    await page.until("document.getElementById('loading').hidden", 120000, 'the probe to start');
    await page.until("['players', 'download', 'upload', 'leave'].every((id) => document.getElementById(id).disabled)", 10000,
                     'the bar to shut while the failing game says why');
    check(await page.eval("document.getElementById('stopped').hidden"), 'the page ended before the message was answered');
    files = await stored(page);
    const late = linuxFile('Поздно', sixes);
    await page.setFiles('file', [late.path]);
    await sleep(1000);
    check(same(await stored(page), files) && await text(page, 'note') === '', 'an upload came in after the fatal message');
    await shot(page, 'fatal-message');
    await page.eval("document.getElementById('screen').focus()");
    await page.key('Enter');
    await page.until("!document.getElementById('stopped').hidden", 10000, 'the page to say the game has closed');
    check((await text(page, 'stoptext')).includes('из-за ошибки'), 'the page does not say the game closed on an error');
    step('a failing game shuts the bar while its message shows');
  }
  console.log(`web: keeping passed in ${engine}`);
} catch (e) {
  console.error(`web: FAILED: ${e.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  await server.stop().catch(() => {});
}
