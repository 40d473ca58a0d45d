// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The site on hosts as players meet them, in headless Chromium, each case in a
// profile of its own. Hosting: a host that redirects index.html to the
// folder, a second copy of the site in a sibling folder of the same origin,
// and a deploy that changes only the worker while a file is missing; each
// ends with a reload that still starts the game, online and with the server
// stopped. A start that fails: Qt's loader missing, the game's WebAssembly
// missing, a module of the page missing, answered with the host's page or
// lost with the link, the browser's storage failing as the players load;
// each ends in the page's message and "Попробовать снова", which starts the
// game once the fault is gone. A browser without WebGL is told the game
// cannot run there. The game's code coming late: its runtime starts
// meanwhile, the game once the code has come. Screenshots go to OUT.
//   node hosting.mjs SITE OUT [CASE...]   (CASE: the cases whose names hold it; all by default)
import { appendFileSync, cpSync, mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { launch } from './driver/chromium.mjs';
import { Screen, anotherBuild, check, runCases, same, shot as shotIn, sleep, started, step, stored, waitScreen } from './game.mjs';
import { serve } from './server.mjs';

const [siteDir, out, ...only] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const shot = (page, name) => shotIn(page, out, `hosting-${name}`);

// Another build: its page differs.
const anotherPage = (name) => anotherBuild(siteDir, join(out, name), 'index.html',
                                           (page) => Buffer.concat([page, Buffer.from(`<!-- ${name} -->\n`)]));
const worker = join(out, 'worker-only');
rmSync(worker, { recursive: true, force: true });
cpSync(siteDir, worker, { recursive: true });

const server = await serve({ '/redir/': siteDir, '/morvast/': siteDir, '/morvast-beta/': anotherPage('beta'),
                             '/worker/': worker, '/start/': siteDir });

// Until the service worker serves the page: its set is whole.
const kept = (page) => page.until('navigator.serviceWorker.controller !== null', 60000, 'the site to be kept offline');
// A page of the site at PATH, started and kept offline.
async function visitKept(browser, path) {
  const page = await browser.openPage(server.url(path));
  await started(page);
  await kept(page);
  return page;
}
async function startsAgain(page, what) {
  await page.reload();
  await started(page);
  await waitScreen(page, Screen.registration, `${what}: a reload starts the game`);
  await server.stop();
  try {
    await page.reload();
    await started(page);
    await waitScreen(page, Screen.registration, `${what}: a reload with the server stopped starts the game`);
  } finally {
    await server.start();
  }
}
async function refusedStart(page, what, says) {
  await page.until("!document.getElementById('stopped').hidden", 120000, `the page to say that ${what}`);
  const [text, again, loading] = await page.eval(
    "['stoptext', 'restart'].map((id) => document.getElementById(id).textContent).concat(!document.getElementById('loading').hidden)");
  check(text.includes(says) && again === 'Попробовать снова' && !loading, `${what}: "${text}", "${again}"`);
  step(`${what}: "${text}"`);
}
async function tryAgain(page) {
  const loaded = page.event('Page.loadEventFired');
  await page.eval("document.getElementById('restart').click()");
  await loaded;
  await started(page);
  await waitScreen(page, Screen.registration, '"Попробовать снова" starts the game');
}

// Each case in a profile of its own; every case runs, and each failure is told.
const cases = [
  // Cloudflare Pages and Firebase's clean URLs answer index.html with a
  // redirect to the folder. A player who came before the host did so keeps
  // the address with index.html, which the next version's worker then asks
  // for, and meets the redirect: it must keep the page as a plain answer,
  // since a browser refuses a redirected one as the answer to a page's load.
  // A player who comes after lands on the folder.
  ['a host that redirects index.html', async (browser) => {
    server.routes['/redir/'] = siteDir;
    let page = await visitKept(browser, '/redir/index.html');
    const before = await page.eval('caches.keys()');
    server.redirects['/redir/index.html'] = '/redir/';
    server.routes['/redir/'] = anotherPage('redir-2');
    const asked = server.answers.length;
    await page.eval('navigator.serviceWorker.getRegistration().then((r) => r.update())');
    await page.until(`caches.keys().then((k) => k.length === 1 && k[0] !== ${JSON.stringify(before[0])})`, 60000,
                     'the next version\'s set to take over');
    const met = server.answers.slice(asked).filter((a) => a.path === '/redir/index.html').map((a) => a.status);
    check(met.includes(301), `the next version's worker asked for the page and got ${met.join() || 'nothing'}`);
    step('the next version\'s worker met the redirect of index.html');
    await startsAgain(page, 'a page kept through a redirect');
    await browser.send('Target.closeTarget', { targetId: page.targetId });
    page = await browser.openPage();
    await page.go(server.url('/redir/index.html'));
    await started(page);
    await kept(page);
    await startsAgain(page, 'a first visit redirected to the folder');
  }],
  // Two copies under one origin, a game and its beta, visited in turn: each
  // keeps its own set.
  ['two copies under one origin', async (browser) => {
    let page = await visitKept(browser, '/morvast/');
    await browser.send('Target.closeTarget', { targetId: page.targetId });
    page = await visitKept(browser, '/morvast-beta/');
    const sets = await page.eval('caches.keys()');
    check(sets.length === 2, `the sets of two copies: ${sets}`);
    await browser.send('Target.closeTarget', { targetId: page.targetId });
    page = await browser.openPage(server.url('/morvast/'));
    await started(page);
    await startsAgain(page, 'the first copy after its sibling\'s visit');
  }],
  // A deploy that changes only the worker, with one file of the site missing:
  // the set in use stays.
  ['a worker-only deploy with a file missing', async (browser) => {
    const page = await visitKept(browser, '/worker/');
    // The worker in use, before the deploy: a new one that took over before
    // the watch below began is no longer it.
    await page.eval('navigator.serviceWorker.getRegistration().then((r) => { window.workerBefore = r.active; })');
    appendFileSync(join(worker, 'sw.js'), '// a worker-only deploy\n');
    server.missing.add('/worker/licences/README.txt');
    // The new worker is watched from its first moment, whoever asked for it
    // (the page looks for a newer version too): taking the files the set
    // holds, it may be installed before update() comes back.
    const state = await page.eval(`navigator.serviceWorker.getRegistration().then((r) => new Promise((resolve) => {
      setTimeout(() => resolve('no new worker (' + ['installing', 'waiting', 'active'].map((k) => k + ' ' + (r[k] && r[k].state)).join(', ') +
        (r.active === window.workerBefore ? ', the same active one' : '') + ', updates found ' + found.length + ')'), 30000);
      const watch = (w) => {
        // Past its install: installed, or failed (redundant). The page lets
        // an installed one take over at once.
        const settled = () => {
          if (w.state === 'redundant')
            resolve(w.state);
          else if (w.state !== 'parsed' && w.state !== 'installing')
            resolve('installed');
        };
        w.addEventListener('statechange', settled);
        settled();
      };
      const found = [];
      r.addEventListener('updatefound', () => { found.push(1); watch(r.installing); });
      const now = r.installing || r.waiting;
      if (now)
        watch(now);
      // An update the page began before the deploy (it looks for one as it
      // registers its worker) may still be under way, and a request made
      // meanwhile joins it: the browser is asked again until it has seen the
      // new worker.
      const look = (left) => r.update().then(() => {
        const w = r.installing || r.waiting;
        if (w)
          watch(w);
        else if (r.active !== window.workerBefore)
          resolve('installed');
        else if (left > 0 && !found.length)
          setTimeout(() => look(left - 1), 1000);
      }, (e) => resolve('update refused: ' + e));
      look(5);
    }))`);
    // Its set is the one in use, whole already: it takes it as it is.
    check(state === 'installed', `the new worker with a file missing: ${state}`);
    step(`a worker-only deploy with a file missing: the new worker is ${state}`);
    await startsAgain(page, 'a worker-only deploy');
  }],
  // A start that fails says so, from the failure itself.
  ...[['qtloader.js', 'Qt\'s loader is missing', 'qtloader.js'],
      ['morvast.wasm', 'the game\'s WebAssembly is missing', '404'],
      ['morvast.js', 'the game\'s script is missing', '404 Not Found']].map(([file, what, says]) => [what, async (browser) => {
    server.missing.add(`/start/${file}`);
    const page = await browser.openPage(server.url('/start/'));
    await refusedStart(page, what, says);
    await shot(page, `missing-${file}`);
    server.missing.clear();
    await tryAgain(page);
  }]),
  // A module of the page that does not come keeps every module from running:
  // the page's first script names it.
  ...[['missing', (page) => server.missing.add('/start/page/notes.js'), 'сайт ответил ошибкой 404'],
      ['answered with the host\'s page', (page) => server.pages.add('/start/page/notes.js'), 'сайт прислал вместо него страницу'],
      ['lost with the link', (page) => page.send('Network.setBlockedURLs', { urls: ['*/start/page/notes.js'] }), 'нет связи с сайтом'],
  ].map(([how, fault, says]) => [`a page module ${how}`, async (browser) => {
    const page = await browser.openPage();
    await page.send('Network.enable');
    await fault(page);
    await page.go(server.url('/start/'));
    await refusedStart(page, `a page module ${how}`, `page/notes.js не получен (${says})`);
    await shot(page, `module-${how.split(' ')[0]}`);
    server.missing.clear();
    server.pages.clear();
    await page.send('Network.setBlockedURLs', { urls: [] });
    await tryAgain(page);
  }]),
  // A browser that gives no WebGL (a GPU it refuses, a setting): the page
  // says the game cannot run here, and offers no try again; the game's code
  // never runs.
  ['a browser without WebGL', async (browser) => {
    const page = await browser.openPage();
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      window.webglAsked = 0;
      HTMLCanvasElement.prototype.getContext = function (kind, ...a) {
        if (/webgl/.test(kind)) {
          ++window.webglAsked;
          return null;
        }
        return getContext.call(this, kind, ...a);
      };
    })()` });
    await page.go(server.url('/start/'));
    await page.until("!document.getElementById('stopped').hidden", 60000, 'the page to say that WebGL is missing');
    await sleep(500);
    const [text, again, loading, ran] = await page.eval(`[document.getElementById('stoptext').textContent,
      !document.getElementById('restart').hidden, !document.getElementById('loading').hidden,
      performance.getEntriesByName('morvast-prerun').length]`);
    check(text === 'Этот браузер не может запустить игру: нужны WebAssembly и WebGL.' && !again && !loading && !ran,
          `without WebGL: "${text}", try again ${again}, loading ${loading}, the game ran ${ran}`);
    check(await page.eval('window.webglAsked') > 0, 'without WebGL, the page never asked for it');
    step(`without WebGL: "${text}"`);
    await shot(page, 'no-webgl');
  }],
  // The game's code still coming: the runtime's script starts meanwhile, as
  // it has come, and the game once its code has (its module taken as it
  // came, not before).
  ['the game\'s code coming late', async (browser) => {
    server.hold('/start/morvast.wasm');
    let page;
    try {
      page = await browser.openPage(server.url('/start/'));
      // The runtime's own part (Qt's loader hands it the module object).
      await page.until('!!window.moduleConfig?.morvast', 60000, 'the runtime to start before the code has come');
      check(!await page.eval("performance.getEntriesByName('morvast-prerun').length"), 'the game ran without its code');
    } finally {
      server.release('/start/morvast.wasm');
    }
    await started(page);
    await waitScreen(page, Screen.registration, 'the game\'s code coming late: registration screen once it came');
  }],
  ['the storage fails as the players load', async (browser) => {
    let page = await browser.openPage(server.url('/start/'));
    await started(page);
    await page.type('Память');
    await page.key('Enter');
    await waitScreen(page, Screen.stakes, 'stake screen for a stored player');
    await page.until('window.morvastPushes >= 1', 10000, 'the player to be stored');
    const files = await stored(page);
    await browser.send('Target.closeTarget', { targetId: page.targetId });
    // A closed tab lets the game's lock go a moment later, on a slow machine
    // later than the next page starts: until it has, as the site sees it.
    page = await browser.openPage(server.url('/start/licences/README.txt'));
    await page.until('navigator.locks.query().then((s) => !s.held.length && !s.pending.length)', 20000,
                     'the closed tab to let the game go');
    // The read of the stored player fails as a disk's error would: its
    // transaction ends as the request is made.
    const { identifier } = await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `(() => {
      const get = IDBObjectStore.prototype.get;
      IDBObjectStore.prototype.get = function (...a) {
        const request = get.apply(this, a);
        this.transaction.abort();
        return request;
      };
    })()` });
    await page.go(server.url('/start/'));
    await refusedStart(page, 'the storage fails as the players load', 'Не удалось прочитать коллекции');
    await shot(page, 'storage-failed');
    await page.send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
    await tryAgain(page);
    const listed = await page.eval("[...document.getElementById('players').options].map((o) => o.value).join()");
    check(listed === 'Память' && same(await stored(page), files), `after the failed start: ${listed}`);
  }],
];

try {
  await runCases(cases.filter(([what]) => !only.length || only.some((o) => what.includes(o))), () => launch({ width: 1000, height: 700 }), async () => {
    server.missing.clear();
    server.pages.clear();
    await server.start();
  });
  console.log('web: hosting passed');
} catch (e) {
  console.error(`web: FAILED: ${e.message}`);
  process.exitCode = 1;
} finally {
  await server.stop();
}
