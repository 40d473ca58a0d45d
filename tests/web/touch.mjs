// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game on tablets and phones, in headless Chromium with its device
// emulation: touch events only, text as an on-screen keyboard sends it
// (Input.insertText) and no key but the keyboard's Enter. A new player by one
// tap and the keyboard, a stake and a whole match by taps; the phone held
// upright, then turned; phones' real tabs held sideways, their height cut by
// the browser's bars, and an installed app on a phone 360 pixels high, never
// asked to turn; and on every device that shows the game, its screens wholly
// inside the page, read from the screenshots' pixels (kept in OUT).
//   node touch.mjs SITE READSAVE OUT
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch } from './driver/chromium.mjs';
import { check, dealToTheEnd, decode as decodeWith, same, shot as shotIn, sixes, sleep, started, step, stored } from './game.mjs';
import { twoFrames } from './driver/common.mjs';
import { blueRuns, decodePng } from './pixels.mjs';
import { serve } from './server.mjs';

const [siteDir, readsave, out] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const shot = (page, name) => shotIn(page, out, `touch-${name}`);
const decode = (name, bytes) => decodeWith(readsave, out, name, bytes);
const server = await serve({ '/site/': siteDir });
const site = server.url('/site/');

// The screens as drawn at scale 1: client size, the frame around it (an MDI
// screen has a frame of 3 and its title bar as wide as the frame; the exit
// screen is a window of its own whose title bar is as wide as its client and
// whose client starts 4 pixels below it), and the centres of the controls a
// player taps, from the client's top left corner.
const Screens = {
  registration: { width: 555, height: 149, name: [388, 66], arrow: [495, 66], firstListed: [388, 86], go: [279, 110] },
  stakes: { width: 560, height: 495, firstCard: [60, 79], forward: [307, 478] },
  table: { width: 740, height: 510, deal: [668, 476] },
  outcome: { width: 382, height: 494, ok: [185, 472] },
  exit: { width: 385, height: 495, own: true, exit: [196, 472] },
  rules: { width: 600, height: 440, own: true, text: [300, 300], close: [300, 418] },
};
const outer = (s) => (s.own ? s.width : s.width + 6);

const Android = (model, mobile) =>
  `Mozilla/5.0 (Linux; Android 14; ${model}) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 ${mobile ? 'Mobile ' : ''}Safari/537.36`;
const Devices = {
  'tablet sideways': { width: 1024, height: 768, dpr: 2, touch: true, ua: Android('Tablet', false) },
  'tablet upright': { width: 768, height: 1024, dpr: 2, touch: true, ua: Android('Tablet', false) },
  'phone sideways': { width: 844, height: 390, dpr: 3, touch: true, ua: Android('Pixel', true) },
  'phone upright': { width: 390, height: 844, dpr: 3, touch: true, ua: Android('Pixel', true) },
  // Real tabs: a phone's browser keeps its status bar and address bar, and an
  // installed app on a phone 360 pixels high keeps the status bar.
  'phone tab sideways': { width: 844, height: 330, dpr: 3, touch: true, ua: Android('Pixel', true) },
  'small phone tab sideways': { width: 780, height: 300, dpr: 3, touch: true, ua: Android('Galaxy A', true) },
  'app on a small phone': { width: 760, height: 336, dpr: 3, touch: true, ua: Android('Galaxy A', true) },
  // Apple's systems, where Qt takes its own path for the on-screen keyboard:
  // an iPhone, and an iPad in desktop mode, which says it is a Mac.
  'iPhone sideways': { width: 844, height: 390, dpr: 3, touch: true, platform: 'iPhone',
    ua: 'Mozilla/5.0 (iPhone; CPU iPhone OS 18_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.5 Mobile/15E148 Safari/604.1' },
  'iPad sideways': { width: 1024, height: 768, dpr: 2, touch: true, platform: 'MacIntel',
    ua: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.5 Safari/605.1.15' },
  laptop: { width: 1366, height: 768, dpr: 1, touch: false },
};

async function emulate(page, d) {
  await page.send('Emulation.setDeviceMetricsOverride', {
    width: d.width, height: d.height, deviceScaleFactor: d.dpr, mobile: d.touch,
    screenOrientation: d.width > d.height ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 },
  });
  if (d.touch) {
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await page.send('Emulation.setUserAgentOverride', { userAgent: d.ua, platform: d.platform || 'Linux armv8l' });
  }
}

// A page on a device, with the game started.
async function visit(browser, device) {
  const page = await browser.openPage();
  await emulate(page, Devices[device]);
  await page.go(site);
  await started(page);
  page.device = device;
  // At scale 1 the smallest text, the controls' 9-point face, is 12 CSS pixels.
  const [scale, asks] = await page.eval("[window.morvastScale, !document.getElementById('turn').hidden]");
  step(`${device}: ${asks ? 'asks to be turned' : `scale ${scale}, smallest text ${(12 * scale).toFixed(1)} CSS px`}`);
  return page;
}
async function turn(page, device) {
  await emulate(page, Devices[device]);
  page.device = device;
}

// Where a screen stands in a screenshot: its title bar is a run of blue as
// wide as its frame, k screenshot pixels to one of the game's, with rows of
// text inside; the last whole row ends it.
function locate(png, screen) {
  const img = decodePng(png);
  const { dpr } = Devices[png.device];
  const k = png.scale * dpr, width = outer(screen) * k;
  const runs = blueRuns(png).filter((r) => Math.abs(r.width - width) <= Math.max(2, k));
  if (!runs.length)
    return null;
  // Its rounded corners make the first rows a little narrower.
  const [first] = runs;
  const last = runs.filter((r) => r.y <= first.y + 30 * k).pop();
  const client = { x: last.x + (screen.own ? 0 : 3 * k), y: last.y + 1 + (screen.own ? 4 * k : 0) };
  const frame = screen.own ? 0 : 3 * k;
  const inside = last.x >= 0 && last.x + width <= img.width && first.y - frame >= 0 &&
                 client.y + screen.height * k + frame <= img.height + 1;
  return { k, dpr, zoom: png.zoom, client, inside, img };
}
async function capture(page) {
  const png = await page.screenshot();
  png.device = page.device;
  [png.scale, png.zoom] = await page.eval('[window.morvastScale, window.visualViewport.scale]');
  return png;
}
// Until the screen shows, wholly inside the page; where it is.
async function waitScreen(page, name, what = `${name} screen`, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const png = await capture(page);
    const at = locate(png, Screens[name]);
    if (at) {
      if (!at.inside)
        writeFileSync(join(out, `touch-${page.device}-cut.png`), png);
      check(at.inside, `${page.device}: the ${what} is cut off`);
      step(`${page.device}: ${what}, wholly inside the page at scale ${(at.k / at.dpr).toFixed(3)}`);
      return at;
    }
    if (Date.now() > end) {
      writeFileSync(join(out, `touch-${page.device}-missing.png`), png);
      check(false, `${page.device}: no ${what}`);
    }
    await sleep(150);
  }
}

// A finger's tap, at a point of the page in its CSS pixels (the page's own,
// before the viewport's scale).
async function tap(page, x, y) {
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  await sleep(40);
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
// A finger drawn up a screen located by waitScreen, from a point of it by
// `rise` of its pixels, as a player scrolls.
async function swipe(page, at, [x, y], rise) {
  const css = at.dpr * at.zoom;
  const point = (dy) => ({ x: (at.client.x + x * at.k) / css, y: (at.client.y + (y + dy) * at.k) / css, id: 1 });
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point(0)] });
  for (let dy = 10; dy <= rise; dy += 10) {
    await sleep(16);
    await page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point(-dy)] });
  }
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
// Whether two screenshots of a screen differ inside a box of it (its pixels).
function differsIn(a, b, at, [x0, y0, x1, y1]) {
  const ia = decodePng(a), ib = decodePng(b);
  for (let y = y0; y < y1; y += 2)
    for (let x = x0; x < x1; x += 2) {
      const px = Math.round(at.client.x + x * at.k), py = Math.round(at.client.y + y * at.k);
      if (ia.pixel(px, py).some((v, i) => v !== ib.pixel(px, py)[i]))
        return true;
    }
  return false;
}
// A tap (or, on the laptop, a click) on a control of a screen located by waitScreen.
async function press(page, at, [x, y]) {
  const css = at.dpr * at.zoom;
  const px = (at.client.x + (x + 0.5) * at.k) / css, py = (at.client.y + (y + 0.5) * at.k) / css;
  if (Devices[page.device].touch)
    await tap(page, px, py);
  else
    await page.click(px, py);
}
// A tap on one of the page's own elements; a folded bar is opened first.
async function tapElement(page, id) {
  if (id !== 'menu' && await page.eval("document.body.classList.contains('folded')")) {
    await tapElement(page, 'menu');
    await page.until("document.body.classList.contains('open')", 5000, 'the folded bar to open');
  }
  const [x, y] = await page.eval(`(() => { const r = document.getElementById('${id}').getBoundingClientRect();
                                           return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  await tap(page, x, y);
  await sleep(200);
}

// A new player: one tap on the name, then the on-screen keyboard's letters one
// at a time and its Enter.
async function register(page, name) {
  const at = await waitScreen(page, 'registration');
  await shot(page, `${page.device}-registration`);
  await press(page, at, Screens.registration.name);
  await sleep(400);
  for (const letter of name) {
    await page.send('Input.insertText', { text: letter });
    await sleep(80);
  }
  await page.key('Enter');
  await waitScreen(page, 'stakes', `stake screen for ${name}`);
  await page.until('window.morvastPushes >= 1', 10000, 'the new player to be stored');
  const files = await stored(page);
  check(Object.keys(files).join() === `/save/${name}.sav`, `${page.device}: stored ${Object.keys(files)}, not ${name}`);
  check(decode(name, files[`/save/${name}.sav`]) === sixes, `${page.device}: ${name} does not hold the four sixes`);
  step(`${page.device}: "${name}" registered by a tap and the keyboard, stored under that name`);
}
// The page's own buttons by taps: a player's file downloaded, and brought back
// in through the chooser that "Загрузить файл игрока…" opens, as another player.
async function filesByTaps(page, browser, name) {
  const folder = join(out, `downloads-${page.device}`);
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  await browser.downloadTo(folder);
  await tapElement(page, 'download');
  const file = join(folder, `${name}.sav`);
  for (let i = 0; !existsSync(file); ++i) {
    check(i < 100, `${page.device}: "Скачать файл игрока" saved nothing`);
    await sleep(100);
  }
  const files = await stored(page);
  check(readFileSync(file).equals(files[`/save/${name}.sav`]), `${page.device}: the downloaded file differs from the stored one`);
  const copy = join(folder, 'Копия.sav');
  execFileSync(readsave, ['Копия', sixes], { cwd: folder });
  writeFileSync(copy, readFileSync(join(folder, 'save', 'Копия.sav')));
  await page.send('Page.setInterceptFileChooserDialog', { enabled: true });
  const chooser = page.event('Page.fileChooserOpened', { timeout: 10000 });
  await tapElement(page, 'upload');
  const { backendNodeId } = await chooser;
  await page.send('DOM.setFileInputFiles', { files: [copy], backendNodeId });
  await page.until("document.getElementById('note').textContent.includes('загружена')", 10000, 'the upload to be stored');
  check((await stored(page))['/save/Копия.sav']?.equals(readFileSync(copy)), `${page.device}: the upload is not stored as it came`);
  // The note goes with a tap, below the game or beside it.
  const [x, y] = await page.eval(`(() => { const r = document.getElementById('note').getBoundingClientRect();
                                           return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  await tap(page, x, y);
  await page.until("document.getElementById('note').hidden", 5000, 'the note to go');
  await roomBack(page);
  step(`${page.device}: a player's file downloaded and another uploaded by taps on the page's buttons`);
}
// The note gone, the game has the page again and centres its screen anew,
// after the page has told it the size: until the screen stands still there.
async function roomBack(page) {
  await page.until("!document.getElementById('game').style.marginBottom && !document.getElementById('game').style.marginLeft",
                   5000, `${page.device}: the game to have the page again`);
  await page.eval(twoFrames);
  const where = async () => { const at = locate(await capture(page), Screens.stakes); return at && `${at.client.x},${at.client.y}`; };
  let before = await where();
  for (const end = Date.now() + 10000; ; before = await where()) {
    await sleep(300);
    if (before && before === await where())
      return;
    check(Date.now() < end, `${page.device}: the stake screen never stood still once the note went`);
  }
}
async function stake(page) {
  const at = await waitScreen(page, 'stakes');
  await press(page, at, Screens.stakes.firstCard);
  await sleep(300);
  await press(page, at, Screens.stakes.forward);
  const table = await waitScreen(page, 'table');
  await shot(page, `${page.device}-table`);
  return table;
}
// "Сдача" and "Хватит" share a place: taps there until the match ends, which
// the outcome screen shows by saving.
async function playMatch(page, name) {
  let table = await waitScreen(page, 'table');
  await page.eval('window.morvastPushes = 0');
  const hands = await dealToTheEnd(page, () => press(page, table, Screens.table.deal),
                                   (png) => locate(png, Screens.outcome), () => capture(page));
  const at = await waitScreen(page, 'outcome', `outcome screen after ${hands} taps`);
  await page.until('window.morvastPushes >= 1', 10000, `${page.device}: the outcome to be stored`);
  await shot(page, `${page.device}-outcome`);
  await press(page, at, Screens.outcome.ok);
  await waitScreen(page, 'stakes', 'stake screen after the match');
  const mask = decode(name, (await stored(page))[`/save/${name}.sav`]);
  const changed = [...mask].map((c, i) => (c === sixes[i] ? -1 : i)).filter((i) => i >= 0);
  check(changed.length === 1 && (changed[0] < 4 ? mask[changed[0]] === '0' : mask[changed[0]] === '1'),
        `${page.device}: after the match ${name} holds ${mask}`);
  step(`${page.device}: the match was ${changed[0] < 4 ? 'lost' : 'won'} by taps: exactly the stake card moved`);
}
async function leave(page, turnTo) {
  await tapElement(page, 'leave');
  await waitScreen(page, 'exit');
  await shot(page, `${page.device}-exit`);
  if (turnTo) {
    await turn(page, turnTo);
    await sleep(800);
    await waitScreen(page, 'exit', 'exit screen, turned');
    await shot(page, `${page.device}-exit`);
  }
  const at = await waitScreen(page, 'exit');
  await press(page, at, Screens.exit.exit);
  await page.until("!document.getElementById('stopped').hidden", 10000, 'the page to say the game has ended');
  step(`${page.device}: "Выход" by a ${Devices[page.device].touch ? 'tap' : 'click'} ends the game`);
}

const run = async (device, body) => {
  const browser = await launch({ width: Devices[device].width, height: Devices[device].height });
  try {
    await body(await visit(browser, device), browser);
  } finally {
    await browser.close();
  }
};
try {
  // A tablet: a player, a stake and a whole match by taps; turned upright at
  // the table and back, and the exit screen both ways.
  await run('tablet sideways', async (page) => {
    await register(page, 'Палец');
    await stake(page);
    await turn(page, 'tablet upright');
    await sleep(800);
    await waitScreen(page, 'table', 'table, turned upright');
    await shot(page, 'tablet upright-table');
    await turn(page, 'tablet sideways');
    await sleep(800);
    await playMatch(page, 'Палец');
    await leave(page, 'tablet upright');
  });
  // Turned sideways and back before a name is typed: the name still takes the keyboard's letters.
  await run('tablet upright', async (page) => {
    await waitScreen(page, 'registration');
    await turn(page, 'tablet sideways');
    await sleep(800);
    await waitScreen(page, 'registration', 'registration screen, turned sideways');
    await turn(page, 'tablet upright');
    await sleep(800);
    // Folded upright, the bar offers full screen, where the game fits at scale 1.
    await tapElement(page, 'fullscreen');
    await page.until('document.fullscreenElement', 5000, '"На весь экран" to take the screen');
    await sleep(500);
    await waitScreen(page, 'registration', 'registration screen in full screen');
    step('tablet upright: "На весь экран" takes the whole screen');
    await register(page, 'Ладонь');
    await stake(page);
    await leave(page);
  });
  // A phone held sideways: all of it, with the bar folded into its button.
  await run('phone sideways', async (page) => {
    const folded = await page.eval("[document.body.className, getComputedStyle(document.getElementById('menu')).display]");
    check(folded[0].includes('folded') && folded[1] !== 'none', `phone sideways: the bar is not folded (${folded})`);
    // A phone's browser would show the game in full screen at scale 1, cut.
    check(await page.eval("getComputedStyle(document.getElementById('fullscreen')).display") === 'none',
          'phone sideways: full screen is offered where it would cut the game');
    await register(page, 'Ёжик');
    // The rules from the folded bar, whole on the phone: a swipe scrolls
    // them (their scroll bar moves), and a tap on their
    // button closes them over the stake screen.
    await tapElement(page, 'rules');
    const rules = await waitScreen(page, 'rules', 'rules, from the folded bar');
    const unscrolled = await capture(page);
    await swipe(page, rules, Screens.rules.text, 200);
    await sleep(1500); // the scroller's glide
    check(differsIn(unscrolled, await capture(page), rules, [576, 16, 588, 396]), 'phone sideways: a swipe does not move the rules\' scroll bar');
    await press(page, rules, Screens.rules.close);
    await waitScreen(page, 'stakes', 'stake screen again, the rules closed');
    step('phone sideways: the rules scroll by a swipe and close by a tap');
    await stake(page);
    await playMatch(page, 'Ёжик');
    await leave(page);
  });
  // A phone held upright asks to be turned; turned, it shows the game whole.
  await run('phone upright', async (page) => {
    await page.until("!document.getElementById('turn').hidden", 5000, 'the page to ask to turn the phone');
    // The question covers the game: the screenshot shows it and no screen.
    const png = await capture(page);
    const covers = await page.eval(`(() => { const r = document.getElementById('turn').getBoundingClientRect();
      return getComputedStyle(document.getElementById('turn')).display !== 'none' && r.width >= innerWidth - 1 &&
             r.height >= document.getElementById('game').clientHeight - 1; })()`);
    check(covers && !locate(png, Screens.registration), 'phone upright: the question does not cover the game');
    writeFileSync(join(out, 'touch-phone upright.png'), png);
    await turn(page, 'phone sideways');
    await page.until("document.getElementById('turn').hidden", 5000, 'the question to go once the phone is turned');
    await sleep(800);
    step('phone upright: the page asks to turn it, and turned, shows the game');
    // Held upright again, the question is said (an alert) and takes the
    // focus, for a screen reader; turned back, the game has the focus again.
    await turn(page, 'phone upright');
    await page.until("document.activeElement === document.getElementById('turntext')", 5000, 'the question to take the focus');
    check(await page.eval("document.getElementById('turn').getAttribute('role')") === 'alert', 'the question is no alert');
    await turn(page, 'phone sideways');
    await page.until("document.activeElement === document.getElementById('screen')", 5000, 'the game to have the focus back');
    await sleep(800);
    await register(page, 'Поворот');
    // Started again, the player is chosen from the name's list by taps.
    const before = await stored(page);
    await page.reload();
    await started(page);
    const at = await waitScreen(page, 'registration');
    await press(page, at, Screens.registration.arrow);
    await sleep(500);
    await shot(page, `${page.device}-list`);
    await press(page, at, Screens.registration.firstListed);
    await sleep(300);
    await press(page, at, Screens.registration.go);
    await waitScreen(page, 'stakes', 'stake screen for the player chosen from the list');
    check(same(await stored(page), before), 'phone sideways: choosing a registered player changed what is stored');
    step('phone sideways: a registered player is chosen from the list by taps');
  });
  // Phones' real tabs, sideways: never asked to turn, every screen whole,
  // and a typed name stored exactly; a whole match on the smallest.
  for (const [device, name, match] of [['phone tab sideways', 'Вкладка', false],
                                       ['small phone tab sideways', 'Узкий', true],
                                       ['app on a small phone', 'Значок', false]]) {
    await run(device, async (page) => {
      check(await page.eval("document.getElementById('turn').hidden"), `${device}: asked to turn a screen held sideways`);
      await register(page, name);
      await stake(page);
      if (match)
        await playMatch(page, name);
      await leave(page);
    });
  }
  // Apple's systems, where Qt's keyboard input lies inside the game's canvas:
  // the keyboard's letters still reach the name, and the page's own buttons
  // and file input work by taps.
  for (const [device, name] of [['iPhone sideways', 'Яблоко'], ['iPad sideways', 'Планшет']]) {
    await run(device, async (page, browser) => {
      await register(page, name);
      await filesByTaps(page, browser, name);
      await stake(page);
      await leave(page);
    });
  }
  // A laptop's browser: as on the desktop, at scale 1.
  await run('laptop', async (page) => {
    check(await page.eval('window.morvastScale') === 1, 'laptop: the game is scaled');
    const at = await waitScreen(page, 'registration');
    await shot(page, 'laptop-registration');
    await page.type('Клавиша');
    await page.key('Enter');
    await stake(page);
    await leave(page);
  });
  console.log('web: touch passed');
} catch (e) {
  console.error(`web: FAILED: ${e.message}`);
  process.exitCode = 1;
} finally {
  await server.stop();
}
