// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web build as a player meets it, in ENGINE (chromium, firefox or
// webkit): the page's bar whole, registration by keys, the collection in the
// browser's storage (read back and decoded by the Linux build's reader), a
// reload, download and upload through the page, bad uploads refused, a second
// tab refused, a whole match by keys with the cards the game deals, and the
// way out. Screenshots go to OUT/ENGINE.
//   NODE_PATH=/usr/share/nodejs node site.mjs ENGINE SITE_URL PROBE_URL READSAVE OUT
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch } from './driver/index.mjs';
import { Screen, check, clickOn, countPushes, dealToTheEnd, decode as decodeWith, open, pushes, same, shot as shotIn, sixes, sleep, step,
         stakeFirstCard, started, stored, upload, waitScreen } from './game.mjs';
import { titleBar } from './pixels.mjs';
import { twoFrames } from './driver/common.mjs';

const [engine, site, probe, readsave, top, language = 'ru'] = process.argv.slice(2);
const out = join(top, language === 'ru' ? engine : `${engine}-${language}`);
// What the page and the game say, in the language played: the part a check reads.
const says = {
  ru: { damaged: 'повреждено', reserved: 'зарезервировано', dots: 'точек', declined: 'оставлена как была',
        inPlay: 'сейчас в игре', secondTab: 'другой вкладке', ended: 'Игра окончена',
        renamed: (file, name) => `Файл «${file}» — это файл игрока «${name}»`,
        exists: (name) => `Игрок «${name}» уже есть` },
  en: { damaged: 'damaged', reserved: 'Windows reserves it', dots: '“.” or “..”', declined: 'left as it was',
        inPlay: 'playing right now', secondTab: 'another tab', ended: 'The game is over',
        renamed: (file, name) => `The file “${file}” is the player file of “${name}”`,
        exists: (name) => `Player “${name}” already exists` },
}[language];
rmSync(join(out, 'downloads'), { recursive: true, force: true });
mkdirSync(join(out, 'downloads'), { recursive: true });
mkdirSync(join(out, 'files'), { recursive: true });
const shot = (page, name) => shotIn(page, out, name);
const decode = (name, bytes) => decodeWith(readsave, out, name, bytes);

const browser = await launch(engine, { width: 1000, height: 700 });
const dialogs = browser.dialogs;
let answerDialog = true;
browser.onDialog(() => answerDialog);
// The page's download of a player's file, once the browser has written it
// whole: the name it was saved under.
async function downloaded(page, name) {
  const folder = join(out, 'downloads');
  const before = new Map(readdirSync(folder).map((f) => [f, statSync(join(folder, f)).mtimeMs]));
  await page.eval(`document.getElementById('players').value = ${JSON.stringify(name)}`);
  await clickOn(page, 'download');
  const end = Date.now() + 20000;
  for (;;) {
    const now = readdirSync(folder).filter((f) => !/\.(part|crdownload|download)$/.test(f) &&
                                                  before.get(f) !== statSync(join(folder, f)).mtimeMs);
    if (now.length === 1 && statSync(join(folder, now[0])).size > 0)
      return now[0];
    check(Date.now() < end, `no download of ${name}: ${readdirSync(folder)}`);
    await sleep(100);
  }
}
// Every control of the bar inside the page at 1000 pixels: in its one line,
// or, where that line would run off the page, folded into its menu.
async function barReachable(page, when) {
  const controls = `(() => {
    const b = document.getElementById('bar'), shown = [...b.children].filter((c) => c.getClientRects().length);
    return [shown.length, Math.max(...shown.map((c) => c.getBoundingClientRect().right)),
            Math.max(...shown.map((c) => c.getBoundingClientRect().bottom)),
            b.getBoundingClientRect().right - parseFloat(getComputedStyle(b).paddingRight), innerHeight,
            document.body.classList.contains('folded')];
  })()`;
  await page.eval(twoFrames);
  let [count, right, bottom, end, height, folded] = await page.eval(controls);
  if (folded) {
    await clickOn(page, 'menu');
    await page.until("document.body.classList.contains('open')", 5000, 'the folded bar to open');
    [count, right, bottom, end, height] = await page.eval(controls);
    await clickOn(page, 'menu');
  }
  check(count >= 6 && right <= end && bottom <= height,
        `the bar ${when} runs off the page: ${count} controls, the last ends at ${right} of ${end}, ${bottom} of ${height}`);
  step(`the bar ${when} fits at 1000 pixels${folded ? ', folded' : ''} (${count} controls end at ${Math.round(right)} of ${end})`);
}
try {
  step(`${engine}: ${await browser.version()}`);
  await browser.downloadTo(join(out, 'downloads'));
  // The game's overflow error, in its own page: caught, reported with the
  // game's message, and the run ends with code 1. WebDriver (WebKit's) hears
  // no console, so there the end's code alone is checked.
  if (language === 'ru') {
    const page = await browser.openPage(probe);
    await page.until("typeof qtLoader !== 'undefined' && qtLoader.status === 'Exited'", 60000, 'the probe to end');
    const code = await page.eval('qtLoader.exitCode');
    const shown = page.console.join('\n');
    check(code === 1, `the probe ended with ${code}`);
    if (engine !== 'webkit') {
      check(shown.includes('Ошибка, игра будет закрыта:\nПереполнение 16-битного целого: 2 * 16384 = 32768'), `the probe showed: ${shown}`);
      check(!shown.includes('not reached'), 'the overflowing handler went on');
    }
    await page.close();
    step('the overflow is caught and ends in the game\'s message');

    // Every screen's texts fit, in every language, as the browser draws the
    // faces the page carries; the probe beside the overflow's measures them.
    const fit = await browser.openPage(new URL('morvast-fit-probe.html', probe).href);
    await fit.until("window.morvastFitEnd !== undefined || (typeof qtLoader !== 'undefined' && qtLoader.status === 'Exited')",
                    120000, 'the fit probe to end');
    const fitCode = await fit.eval("window.morvastFitEnd ?? `crashed: ${qtLoader.exitText}`");
    const measured = fit.console.filter((l) => /^(fit |[a-z]+: )/.test(l)).join('\n');
    check(fitCode === 3, `texts do not fit in the browser (${fitCode}):\n${measured}`);
    if (engine !== 'webkit')
      check(/fit en: 0 problems/.test(measured) && /fit ru: 0 problems/.test(measured), `the fit probe said: ${measured}`);
    await fit.close();
    step('every screen\'s texts fit in every language');
  }

  let page = await open(browser, site);
  // Another language is chosen in the bar, as a player would choose it.
  if (await page.eval('document.documentElement.lang') !== language) {
    await page.eval(`(() => { const s = document.getElementById('language');
                              s.value = ${JSON.stringify(language)}; s.dispatchEvent(new Event('change')); })()`);
    await page.until(`document.documentElement.lang === ${JSON.stringify(language)}`, 60000, 'the page in the chosen language');
    await started(page);
    step(`${language} chosen in the bar`);
  }
  await barReachable(page, 'with no player listed');
  check(same(await stored(page), {}), 'a new browser has stored files');
  await waitScreen(page, Screen.registration, 'registration screen');
  await shot(page, 'first-screen');

  // The rules over the first screen: by F1 on the game, closed by Escape,
  // then by the bar's item, closed by Enter. The name typed next proves that
  // the keys went back to the name field.
  await page.key('F1');
  await waitScreen(page, Screen.rules, 'the rules by F1');
  await shot(page, 'rules');
  await page.key('Escape');
  await waitScreen(page, Screen.registration, 'the registration screen again, after Escape');
  await clickOn(page, 'rules');
  await waitScreen(page, Screen.rules, "the rules by the bar's item");
  await page.key('Enter');
  await waitScreen(page, Screen.registration, 'the registration screen again, after Enter');

  // A new player by keyboard: the name typed over the prompt, then Enter.
  await page.type('Ёжик');
  await page.key('Enter');
  await waitScreen(page, Screen.stakes, 'stake screen for a new player');
  await page.until('window.morvastPushes >= 1', 10000, 'the new player to be pushed to the storage');
  let files = await stored(page);
  check(Object.keys(files).join() === '/save/Ёжик.sav', `stored: ${Object.keys(files)}`);
  check(decode('Ёжик', files['/save/Ёжик.sav']) === sixes, 'the new player does not hold the four sixes');
  step('the stored file decodes to the four sixes');

  // A file made by the Linux build, brought in through the page.
  const linux = join(out, 'files', 'Linux.sav');
  execFileSync(readsave, ['Linux', '000011110000000000000000000000000001'], { cwd: join(out, 'files') });
  execFileSync('mv', [join(out, 'files', 'save', 'Linux.sav'), linux]);
  let answer = await upload(page, linux);
  check(!answer.refused && answer.text.includes('Linux'), `the Linux file: ${answer.text}`);
  await page.until('window.morvastPushes >= 2', 10000, 'the upload to be pushed');
  files = await stored(page);
  check(files['/save/Linux.sav']?.equals(readFileSync(linux)), 'the uploaded file is not stored as it came');
  step('a Linux save file is taken in through the page');
  await barReachable(page, 'with players listed');

  // Hostile uploads: a damaged file, unsafe names, and a registered player
  // without leave to replace it. None changes what is stored.
  const hostile = [
    ['Плохой.sav', Buffer.from([0x31, 0x8c, 0x10, 0x8c, 0x8c, 0x8c, 0x8c]), says.damaged],
    ['con.sav', readFileSync(linux), says.reserved],
    ['..sav', readFileSync(linux), says.dots],
    ['Ёжик.txt', files['/save/Ёжик.sav'], '.sav'],
  ];
  for (const [name, bytes, said] of hostile) {
    const path = join(out, 'files', name);
    writeFileSync(path, bytes);
    answer = await upload(page, path);
    check(answer.refused && answer.text.includes(said), `${name}: ${answer.text}`);
  }
  answerDialog = false;
  answer = await upload(page, linux);
  answerDialog = true;
  check(dialogs.length === 1 && dialogs[0].message.includes('Linux'), `asked: ${JSON.stringify(dialogs)}`);
  check(answer.text.includes(says.declined), `declined replacement: ${answer.text}`);
  // The player in play (Ёжик, on the stake screen) is never replaced.
  execFileSync(readsave, ['Ёжик', '111111110000000000000000000000000000'], { cwd: join(out, 'files') });
  answer = await upload(page, join(out, 'files', 'save', 'Ёжик.sav'));
  check(answer.refused && answer.text.includes(says.inPlay), `the player in play: ${answer.text}`);
  await sleep(500);
  check(await pushes(page) === 2, 'a refused upload was pushed');
  check(same(await stored(page), files), 'a refused upload changed what is stored');
  step('damaged files, unsafe names and the player in play are refused; nothing stored changes');

  // A second tab of the page is refused. Were it running, it would hold the
  // players as they were when it opened, and its first save would delete a
  // player that the first tab took in meanwhile.
  {
    const second = await browser.openPage(site);
    await second.until("!document.getElementById('stopped').hidden", 30000, 'the second tab to be refused');
    const text = await second.eval("document.getElementById('stoptext').textContent");
    check(text.includes(says.secondTab), `second tab: ${text}`);
    await shot(second, 'second-tab');
    const later = join(out, 'files', 'Позже.sav');
    execFileSync(readsave, ['Позже', sixes], { cwd: join(out, 'files') });
    execFileSync('mv', [join(out, 'files', 'save', 'Позже.sav'), later]);
    // A tab in the background draws no frames, which the page's waits count.
    await page.front();
    answer = await upload(page, later);
    check(!answer.refused, `an upload beside the second tab: ${answer.text}`);
    files = await stored(page);
    // Keys reach only the tab in front.
    await second.front();
    await second.eval("document.getElementById('screen').focus()");
    await second.type('Вторая');
    await second.key('Enter');
    await sleep(2000);
    await second.close();
    await page.front();
    check(same(await stored(page), files) && files['/save/Позже.sav'], 'the second tab changed what is stored');
    step('a second tab is refused, and the first tab\'s later player stays stored');
  }

  // After a reload, both players are listed, and Ёжик starts.
  await page.reload();
  await page.until("document.getElementById('loading').hidden", 120000, 'the game to start again');
  await countPushes(page);
  await page.eval("document.getElementById('screen').focus()");
  await waitScreen(page, Screen.registration, 'registration screen after a reload');
  const listed = await page.eval("[...document.getElementById('players').options].map((o) => o.value)");
  check(listed.join() === 'Linux,Ёжик,Позже', `listed after a reload: ${listed}`);

  // Downloaded through the page: the same bytes as stored.
  const first = await downloaded(page, 'Ёжик');
  check(first === 'Ёжик.sav', `Ёжик's file is saved as "${first}"`);
  check(readFileSync(join(out, 'downloads', first)).equals(files['/save/Ёжик.sav']), 'the downloaded file differs from the stored one');
  step('a downloaded file has the stored bytes');

  // A browser names a second download of a file "Ёжик (1).sav", and may drop
  // or change a name's leading dot: the files are still taken as their
  // players', byte for byte, with a word on the name.
  const renamed = async (fileName, name, bytes) => {
    const path = join(out, 'files', fileName);
    writeFileSync(path, bytes);
    const registered = Object.hasOwn(await stored(page), `/save/${name}.sav`);
    const asked = dialogs.length;
    answer = await upload(page, path);
    check(!answer.refused && answer.text.includes(says.renamed(fileName, name)), `${fileName}: ${answer.text}`);
    check(dialogs.length === asked + (registered ? 1 : 0) && (!registered || dialogs.at(-1).message.includes(says.exists(name))),
          `${fileName}: asked ${JSON.stringify(dialogs.slice(asked))}`);
    check((await stored(page))[`/save/${name}.sav`]?.equals(bytes), `${fileName} is not stored as ${name}'s file as it came`);
    step(`"${fileName}" is taken as ${name}'s${registered ? ', registered,' : ''} file`);
  };
  const fox = (mask) => {
    execFileSync(readsave, ['Лиса', mask], { cwd: join(out, 'files') });
    return readFileSync(join(out, 'files', 'save', 'Лиса.sav'));
  };
  await renamed('Лиса (1).sav', 'Лиса', fox('110000000000000000000000000000000011'));
  await renamed('Лиса (2).sav', 'Лиса', fox('101000000000000000000000000000000101'));
  await renamed('Лиса(1).sav', 'Лиса', fox('100100000000000000000000000000001001'));
  execFileSync(readsave, ['.Рыжая', sixes], { cwd: join(out, 'files') });
  const dotted = readFileSync(join(out, 'files', 'save', '.Рыжая.sav'));
  await renamed('Рыжая.sav', '.Рыжая', dotted);
  await renamed('_Рыжая.sav', '.Рыжая', dotted);
  // Browsers drop or change a leading dot of a download's name.
  const saved = await downloaded(page, '.Рыжая');
  check(readFileSync(join(out, 'downloads', saved)).equals(dotted), `".Рыжая.sav" downloaded as "${saved}" with other bytes`);
  step(`${engine} saves ".Рыжая.sav" as "${saved}"`);
  await renamed(saved, '.Рыжая', dotted);
  files = await stored(page);
  await page.eval("document.getElementById('screen').focus()");

  // Ёжик is the second name listed (Linux sorts first).
  await page.key('ArrowDown');
  await page.key('ArrowDown');
  await page.key('Enter');
  await waitScreen(page, Screen.stakes, 'stake screen for the reloaded player');

  // A whole match by keys: the first card staked, then "Сдача" until the
  // match ends, which the outcome screen shows by saving.
  await stakeFirstCard(page);
  await shot(page, 'table');
  await page.eval('window.morvastPushes = 0');
  const hands = await dealToTheEnd(page, () => page.key('Enter'), (png) => titleBar(png).width === Screen.outcome);
  await waitScreen(page, Screen.outcome, `outcome screen after ${hands} hands`);
  await page.until('window.morvastPushes >= 1', 10000, 'the outcome to be stored');
  await shot(page, 'outcome');
  await page.key('Enter');
  await waitScreen(page, Screen.stakes, 'stake screen after the match');
  const after = await stored(page);
  const mask = decode('Ёжик', after['/save/Ёжик.sav']);
  const changed = [...mask].map((c, i) => (c === sixes[i] ? -1 : i)).filter((i) => i >= 0);
  check(changed.length === 1 && (changed[0] < 4 ? mask[changed[0]] === '0' : mask[changed[0]] === '1'),
        `after the match Ёжик holds ${mask}`);
  const others = (f) => Object.fromEntries(Object.entries(f).filter(([k]) => k !== '/save/Ёжик.sav'));
  check(same(others(after), others(files)), 'the match changed another stored file');
  step(`the match was ${changed[0] < 4 ? 'lost' : 'won'}: exactly the stake card moved`);

  // The way out: the page's "leave", the exit screen, "Выход".
  await clickOn(page, 'leave');
  await sleep(1500);
  await shot(page, 'exit-screen');
  await page.key('Enter');
  await page.until("!document.getElementById('stopped').hidden", 10000, 'the page to say the game has ended');
  const ended = await page.eval("document.getElementById('stoptext').textContent");
  check(ended.includes(says.ended), `after "Выход": ${ended}`);
  await shot(page, 'ended');
  step('"Выход" ends the game and the page offers to start again');
  console.log('web: passed');
} catch (e) {
  console.error(`web: FAILED: ${e.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
}
