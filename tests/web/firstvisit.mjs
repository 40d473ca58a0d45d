// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A first visit over a phone's good 4G link (10 Mbit/s, 40 ms), in headless
// Chromium with a fresh profile, from a server that compresses and answers
// "not modified" as hosts do.
// - Every byte once: what the server sends from the first request until the
//   service worker's set is whole is at most 1.05 times the site's size with
//   gzip, and no file of the site is sent whole twice. The game's code and
//   its runtime's script are each asked for once before its first screen:
//   the page's head and their preloads share one request (a second is a
//   round trip more on the link).
// - The card pictures held back by the server: a table opened and dealt before
//   they come shows no picture at all; once they come, each place shows its
//   own picture of this build (found by its pixels): the player's two cards,
//   two different faces side by side, under the two backs of the computer's.
// - The pictures failing to come, one fault after another: a host that misses
//   the file, another build's file, the network gone. The page says each on a
//   line of its own, beside its other message, tries again, and takes the
//   pictures once the fault is gone; no worker keeps the site before then.
// - A game that ends while its pictures fail: no try after the end, and no
//   note over the end's screen.
// Screenshots go to OUT.
//   node firstvisit.mjs SITE ART OUT
import { mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { launch } from './driver/chromium.mjs';
import { Screen, check, clickOn, shot as shotIn, sleep, stakeFirstCard, started, step, waitScreen } from './game.mjs';
import { decodePng } from './pixels.mjs';
import { gzip, serve } from './server.mjs';

const [siteDir, artDir, out] = process.argv.slice(2);
const shot = (page, name) => shotIn(page, out, `firstvisit-${name}`);

// The site's files that a visit in Russian needs (the copies compressed for
// hosts are no part of it, nor other languages' pictures), and their size
// with each file compressed alone by gzip -9.
function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : /\.(gz|br)$/.test(name) ? [] : [path];
  });
}
const otherPictures = (f) => /^cards-.*\.rcc$/.test(f) && f !== 'cards-ru.rcc';
const everyFile = files(siteDir).map((f) => relative(siteDir, f));
const site = everyFile.filter((f) => !otherPictures(f));
check(everyFile.some(otherPictures), 'the site has no pictures of another language');
const siteGzip = site.reduce((sum, f) => sum + gzip(readFileSync(join(siteDir, f))).length, 0);

// The build's pictures of a card's face and back, as the table draws them at
// scale 1 on a screen of one pixel to a point.
const faces = readdirSync(artDir).filter((f) => /^img[0-9TVDK]+[bckp]\.png$/.test(f));
check(faces.length === 36, `${faces.length} faces in ${artDir}`);
const pictures = Object.fromEntries([...faces, 'imgBack.png'].map((f) => [f, decodePng(readFileSync(join(artDir, f)))]));

// Where each picture is shown whole: its top left corners.
function find(png) {
  const img = decodePng(png);
  const found = [];
  const close = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) <= 12;
  for (const [name, p] of Object.entries(pictures)) {
    const probes = [[0, 0], [p.width >> 1, p.height >> 1], [p.width - 1, p.height - 1], [p.width >> 2, p.height >> 3]];
    for (let y = 0; y + p.height <= img.height; ++y)
      for (let x = 0; x + p.width <= img.width; ++x) {
        if (!probes.every(([px, py]) => close(img.pixel(x + px, y + py), p.pixel(px, py))))
          continue;
        let same = true;
        for (let py = 0; py < p.height && same; ++py)
          for (let px = 0; px < p.width && same; ++px)
            same = close(img.pixel(x + px, y + py), p.pixel(px, py));
        if (same)
          found.push({ name, x, y });
      }
  }
  return found;
}

// Another build's pictures: this build's file with one byte changed.
const other = join(out, 'other-pictures');
mkdirSync(other, { recursive: true });
const changed = readFileSync(join(siteDir, 'cards-ru.rcc'));
changed[changed.length >> 1] ^= 1;
writeFileSync(join(other, 'cards-ru.rcc'), changed);

const Pictures = '/site/cards-ru.rcc';
const server = await serve({ '/site/': siteDir, '/other/': other });
server.hold(Pictures);
const browser = await launch({ width: 1000, height: 700 });
try {
  const page = await browser.openPage();
  await page.send('Network.enable');
  await page.send('Network.emulateNetworkConditions',
                  { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 });
  await page.go(server.url('/site/'));
  await started(page);
  await waitScreen(page, Screen.registration, 'registration screen over a good 4G link');
  for (const file of ['morvast.wasm', 'morvast.js']) {
    const asked = server.requests.filter((r) => r === `/site/${file}`).length;
    check(asked === 1, `${file} asked for ${asked} times before the first screen`);
  }

  // A new player, a stake and a deal, all before the pictures come.
  await page.type('Гость');
  await page.key('Enter');
  await waitScreen(page, Screen.stakes, 'stake screen');
  await stakeFirstCard(page);
  await page.key('Enter');
  await sleep(1000);
  let png = await shot(page, 'coming');
  let seen = find(png);
  check(seen.length === 0, `pictures shown before they came: ${seen.map((s) => s.name)}`);
  check(server.requests.includes(Pictures), 'the page did not ask for the pictures');
  step('a table dealt before the pictures came shows none of them');

  server.release(Pictures);
  const end = Date.now() + 60000;
  for (;;) {
    png = await shot(page, 'come');
    seen = find(png);
    if (seen.filter((s) => s.name !== 'imgBack.png').length >= 2 || Date.now() > end)
      break;
  }
  const shown = seen.filter((s) => s.name !== 'imgBack.png'), backs = seen.filter((s) => s.name === 'imgBack.png');
  check(shown.length === 2 && shown[0].name !== shown[1].name && shown[0].y === shown[1].y
        && Math.abs(shown[0].x - shown[1].x) === 80,
        `the player's cards after the pictures came: ${JSON.stringify(shown)}`);
  const left = Math.min(shown[0].x, shown[1].x);
  check(backs.length === 2 && backs.every((b) => b.y < shown[0].y) && backs.map((b) => b.x).sort().join() === [left, left + 80].join(),
        `the computer's backs after the pictures came: ${JSON.stringify(backs)}`);
  step(`once the pictures came the table shows the player's ${shown.map((s) => s.name).join(' and ')} and two backs`);

  // The set whole: from then on nothing more of the site is fetched.
  await page.until('navigator.serviceWorker.controller !== null', 120000, 'the service worker to hold the site');
  await page.until('caches.keys().then((k) => k.length === 1)', 60000, 'the set');
  const whole = server.answers.filter((a) => a.status === 200).map((a) => a.path.slice('/site/'.length) || 'index.html');
  const twice = whole.filter((f, i) => whole.indexOf(f) !== i);
  check(twice.length === 0, `sent whole twice: ${twice}`);
  const missing = site.filter((f) => !whole.includes(f));
  check(missing.length === 0, `never sent: ${missing}`);
  const others = server.requests.filter((r) => otherPictures(r.slice('/site/'.length)));
  check(others.length === 0, `another language's pictures were asked for: ${others}`);
  const ratio = server.sent / siteGzip;
  check(ratio <= 1.05, `the first visit sent ${server.sent} bytes, ${ratio.toFixed(3)} times the site's ${siteGzip} with gzip`);
  step(`a first visit sent ${server.sent} bytes, ${ratio.toFixed(3)} × the site's ${siteGzip} with gzip ` +
       `(${server.answers.filter((a) => a.status === 304).length} files only revalidated)`);
} finally {
  await browser.close();
}

// The pictures failing to come, one fault after another, in a fresh profile.
// Their note is a line of its own: a message of the page's stays beside it.
const again = await launch({ width: 1000, height: 700 });
try {
  server.hold(Pictures);
  const page = await again.openPage(server.url('/site/'));
  await started(page);
  const line = (id) => page.eval(`document.getElementById('note').hidden ? '' : document.getElementById('${id}').textContent`);
  await page.until("!document.getElementById('keeping').hidden", 10000, 'the bar to say how the collections are kept');
  await page.eval("document.getElementById('keeping').click()");
  const message = await line('message');
  check(message.includes('хранятся в этом браузере'), `the page's message: "${message}"`);
  const faults = [
    ['a host that misses the file', () => server.missing.add(Pictures), () => server.missing.delete(Pictures), 'сайт ответил ошибкой 404'],
    ["another build's file", () => { server.redirects[Pictures] = '/other/cards-ru.rcc'; }, () => { delete server.redirects[Pictures]; },
     'с сайта пришли картинки другой версии игры'],
    ['the network gone', () => server.stop(), () => server.start(), 'нет связи с сайтом'],
  ];
  let undo = () => server.release(Pictures);
  for (const [what, fault, mend, says] of faults) {
    await fault();
    await undo();
    undo = mend;
    await page.until(`document.getElementById('pictures').textContent.includes(${JSON.stringify(says)})`,
                     30000, `the page to say that ${what}`);
    const text = await line('pictures');
    check(/^Картинки карт ещё не загружены: .*Новая попытка через \d+ с\.$/.test(text), `${what}: "${text}"`);
    check(await line('message') === message, `${what}: the page's message went: "${await line('message')}"`);
    step(`${what}: "${text}"`);
  }
  await shot(page, 'failing');
  // Kept offline only with its pictures in: no worker yet.
  check(await page.eval('navigator.serviceWorker.getRegistration().then((r) => !r)'), 'a worker before the pictures came');
  const mended = server.answers.length;
  await undo();
  await page.until("document.getElementById('pictures').hidden", 60000, 'the pictures\' note to go once they came');
  check(server.answers.slice(mended).some((a) => a.path === Pictures && a.status === 200), 'the pictures never came');
  check(await line('message') === message, `the page's message went with the pictures' note: "${await line('message')}"`);
  await page.until('navigator.serviceWorker.controller !== null', 60000, 'the service worker once the pictures came');
  step('once the faults are gone the pictures come, their note goes, the page\'s message stays, and the site is kept');
} finally {
  await again.close();
}

// A game that ends while its pictures fail: the tries end with it, and their
// note leaves the end's screen clear.
const ending = await launch({ width: 1000, height: 700 });
try {
  server.missing.add(Pictures);
  const page = await ending.openPage(server.url('/site/'));
  await started(page);
  await page.until("document.getElementById('pictures').textContent.includes('404')", 30000, 'the pictures to fail');
  await clickOn(page, 'leave');
  await sleep(1500);
  await page.key('Enter');
  await page.until("!document.getElementById('stopped').hidden", 10000, 'the page to say the game has ended');
  const asked = server.requests.filter((p) => p === Pictures).length;
  // Past the longest pause so far (the first two are 2 and 4 s).
  await sleep(9000);
  check(server.requests.filter((p) => p === Pictures).length === asked, 'the pictures were asked for after the game ended');
  check(await page.eval("document.getElementById('note').hidden"), 'the pictures\' note covers the end\'s screen');
  await shot(page, 'ended-without-pictures');
  step('a game that ends while its pictures fail: no more tries, and no note over the end');
} finally {
  server.missing.clear();
  await ending.close();
  await server.stop();
}
