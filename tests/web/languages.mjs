// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page and the game speak the player's language: the browser's first that
// the site has, or the one chosen in the bar, kept for later visits; a choice
// made in a match leaves that match as it is. What the game says is read from
// its answer to a file that is no player's, which the page shows.
//   node languages.mjs ENGINE SITE_URL OUT_DIR
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch } from './driver/index.mjs';
import { Screen, check, open, runCases, sleep, started, step, upload, waitScreen } from './game.mjs';

const [engine, site, top] = process.argv.slice(2);
const out = join(top, `languages-${engine}`);
mkdirSync(out, { recursive: true });
const notAPlayer = join(out, 'notes.txt');
writeFileSync(notAPlayer, 'not a collection');

const said = {
  ru: { bar: 'Скачать файл игрока', game: 'не загружен: файл игрока называется именем игрока',
        app: 'Двадцать одно против компьютера, где ставки — сами карты.' },
  en: { bar: 'Download player file', game: 'was not loaded: a player file is named after its player',
        app: 'Twenty-one against the computer, where the stakes are the cards themselves.' },
};
// Which language the page and the game speak now; both must agree.
async function speaks(page) {
  const [lang, bar] = await page.eval("[document.documentElement.lang, document.getElementById('download').textContent]");
  const game = (await upload(page, notAPlayer)).text;
  const language = Object.keys(said).find((l) => said[l].bar === bar);
  check(language === lang, `the page is marked ${lang} but its bar says «${bar}»`);
  check(game.includes(said[language].game), `the page speaks ${language}, the game says «${game}»`);
  // The installed app too: the manifest the page names.
  const [appLang, app] = await page.eval(`fetch(document.querySelector('link[rel=manifest]').href)
    .then((r) => r.json()).then((m) => [m.lang, m.description])`);
  check(appLang === language && app === said[language].app, `the page speaks ${language}, its app ${appLang}: «${app}»`);
  return language;
}
// The pictures come in the language spoken, and the set the worker keeps holds
// that language's alone.
async function picturesOf(page, language) {
  const file = `cards-${language}.rcc`;
  await page.until(`performance.getEntriesByType('resource').some((e) => e.name.endsWith('/${file}'))`, 60000,
                   `the ${language} pictures to be fetched`);
  const fetched = await page.eval("performance.getEntriesByType('resource').map((e) => e.name).filter((n) => /cards-[^/]*\\.rcc$/.test(n))");
  check(fetched.every((n) => n.endsWith(`/${file}`)), `in ${language} the page fetched ${fetched}`);
  const kept = `caches.keys().then(async (names) => names.length === 1 ? (await (await caches.open(names[0])).keys())
                  .map((r) => r.url).filter((u) => /cards-[^/]*\\.rcc$/.test(u)) : names)`;
  try {
  await page.until(`${kept}.then((k) => k.length === 1 && k[0].endsWith('/${file}'))`, 120000,
                   `the kept set to hold the ${language} pictures alone`);
  } catch (e) {
    console.log(await page.eval(`(async () => { const r = await navigator.serviceWorker.getRegistration();
  const sets = await caches.keys();
  const files = await Promise.all(sets.map(async (n) => (await (await caches.open(n)).keys()).map((q) => q.url).filter((u) => u.includes('.rcc'))));
  return JSON.stringify({ sets, files, active: r?.active?.scriptURL, waiting: r?.waiting?.scriptURL, installing: r?.installing?.scriptURL,
    ctl: navigator.serviceWorker.controller?.scriptURL, note: document.getElementById('note').textContent }); })()`));
    throw e;
  }
}
async function choose(page, language) {
  await page.eval(`(() => { const s = document.getElementById('language');
                            s.value = ${JSON.stringify(language)}; s.dispatchEvent(new Event('change')); })()`);
}

const cases = [];
// WebKitGTK takes its languages from a locale this machine may not have: the
// browser's own list is tried where the engine follows it.
if (engine !== 'webkit') {
  cases.push(['a browser in English', async (browser) => {
    const page = await open(browser, site);
    check(await speaks(page) === 'en', 'an English browser got another language');
    const noscript = await page.eval("document.querySelector('noscript').textContent");
    check(noscript.includes('lang="en"') && noscript.includes('lang="ru"'), `<noscript> is not in both: ${noscript}`);
    step(`${engine}: an English browser gets the page and the game in English, and <noscript> in both`);
  }, 'en']);
}
cases.push(['the bar\'s choice', async (browser) => {
  let page = await open(browser, site);
  const first = await speaks(page);
  await picturesOf(page, first);
  const other = first === 'ru' ? 'en' : 'ru';
  await choose(page, other);
  await page.until(`document.documentElement.lang === ${JSON.stringify(other)}`, 60000, 'the page to start again');
  await started(page);
  check(await speaks(page) === other, `chosen ${other}, not spoken`);
  await picturesOf(page, other);
  await page.reload();
  await started(page);
  check(await speaks(page) === other, `${other} was not kept for the next visit`);
  step(`${engine}: the bar's ${other} is spoken at once, by the page and the game, and kept; the pictures ` +
       'fetched and kept are the language\'s alone');

  // In a match the match goes on: the page stays as it is and says so.
  await page.type('Polyglot');
  await page.key('Enter');
  await waitScreen(page, Screen.stakes, 'stake screen');
  await page.eval('window.morvastStayed = true');
  await choose(page, first);
  await page.until("document.getElementById('note').textContent !== ''", 10000, 'the page to answer the choice');
  const note = await page.eval("document.getElementById('note').textContent");
  check(await page.eval('window.morvastStayed === true'), 'the page started again in a match');
  check(await speaks(page) === other, 'the language changed in a match');
  check(note.includes(first === 'ru' ? 'со следующего запуска' : 'from its next start'), `in the chosen language: ${note}`);
  await page.reload();
  await started(page);
  check(await speaks(page) === first, `${first} was not spoken at the next start`);
  step(`${engine}: chosen in a match, ${first} waits for the next start, and says so in ${first}`);
}, 'ru']);

// A page that starts itself again in the chosen language keeps the game,
// though a second window of it, in view too, waits for the game meanwhile.
cases.push(['a second window beside a change of language', async (browser) => {
  const page = await open(browser, site);
  const second = await browser.openPage(site, { window: true });
  await second.until("!document.getElementById('stopped').hidden", 30000, 'the second window to be refused');
  check(await second.eval("document.visibilityState") === 'visible', 'the second window is not in view');
  await page.front();
  // The window's document before the choice, told apart from the one it starts again as.
  await page.eval('window.morvastBefore = true');
  await choose(page, 'en');
  await page.until("!window.morvastBefore && document.documentElement.lang === 'en'", 60000, 'the first window to start again');
  // Started (its loading view gone) or stopped, however quickly it got there.
  await page.until("document.getElementById('loading').hidden || !document.getElementById('stopped').hidden", 60000,
                   'the first window to start or stop');
  await sleep(3000);
  check(await page.eval("document.getElementById('stopped').hidden"),
        `the first window lost the game: ${await page.eval("document.getElementById('stoptext').textContent")}`);
  await started(page);
  check(await speaks(page) === 'en', 'the first window does not speak English');
  // Past the time a reload may take, the second window still waits.
  await sleep(11000);
  check(!await second.eval("document.getElementById('stopped').hidden"), 'the second window took the game');
  await second.close();
  step(`${engine}: a change of language keeps the game in its window; a second window in view waits`);
}, 'ru']);

// Each case in a browser of its own, whose list of languages is the case's.
let next = 0;
await runCases(cases.map(([what, body]) => [what, body]),
               () => launch(engine, { width: 1000, height: 700, language: cases[next++][2] }));
step(`languages passed in ${engine}`);
