// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader gives it, in ENGINE:
// - chromium: a whole match played by keys, every step found in the
//   browser's accessibility tree alone (roles and names, never pixels): a
//   new player, a stake, deals, draws and stands, the balance, the outcome,
//   the way out; each hand heard from the game's live region, once, and the
//   focus the tree reports always the game's own.
// - firefox: the same screens' roles and names as a screen reader on Linux
//   reads them, over the AT-SPI bus (tests/web/atspi.py).
// - webkit: the accessible elements' roles and names, read from the page.
// Every screen is the same to the eye with the accessible elements and
// without them. Screenshots go to OUT/reader-ENGINE[-LANG].
//   NODE_PATH=/usr/share/nodejs node reader.mjs ENGINE SITE_URL OUT [LANG]
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch } from './driver/index.mjs';
import { check, open, shot as shotIn, sleep, step } from './game.mjs';

const [engine, site, top, language = 'ru'] = process.argv.slice(2);
const out = join(top, `reader-${engine}${language === 'ru' ? '' : `-${language}`}`);
mkdirSync(out, { recursive: true });
const here = dirname(fileURLToPath(import.meta.url));
// The names the game gives, in the language played.
const names = {
  ru: { registration: 'Регистрация', field: 'имя игрока', start: 'Начать игру', stakes: 'Список карт',
        cards: 'ваши карты', go: 'Вперед', table: 'Игра', deal: 'Сдача', more: 'Еще', enough: 'Хватит',
        back: 'рубашка', cover: 'покрывало над ставкой компьютера', staked: /^Компьютер поставил (.+)$/, balance: /^Игровой баланс: (-?\d+)/, points: /^Количество очков: \d+/,
        you: /^Вам: (.+)\.$/, computer: /^Компьютеру: (.+)\.$/, turned: /^Открыты карты компьютера: (.+)\.$/,
        win: 'Победа', lose: 'Поражение', winButton: 'Ура', loseButton: 'OK', exit: 'Выход',
        leave: 'Выйти из игры', over: /Игра окончена/, six: '6 буби',
        noName: 'Введите имя игрока или выберите его из списка' },
  en: { registration: 'Registration', field: 'player name', start: 'Start Game', stakes: 'Your Cards',
        cards: 'your cards', go: 'Play', table: 'Game', deal: 'Deal', more: 'Hit', enough: 'Stand',
        back: 'card back', cover: 'cover over the computer\'s stake', staked: /^Computer's stake: (.+)$/, balance: /^Game balance: (-?\d+)/, points: /^Points: \d+/,
        you: /^You: (.+)\.$/, computer: /^Computer: (.+)\.$/, turned: /^The computer turns its cards over: (.+)\.$/,
        win: 'Victory', lose: 'Defeat', winButton: 'Hooray!', loseButton: 'OK', exit: 'Exit',
        leave: 'Leave the game', over: /The game is over/, six: '6 of Diamonds',
        noName: 'Type a player name or pick one from the list.' },
}[language];
const shot = (page, name) => shotIn(page, out, name);

// ---- What Chromium's accessibility tree holds ----------------------------

// The tree as a screen reader gets it: the nodes that are not ignored, each
// with its role, name, value, focus, the node its active descendant names,
// and its children.
async function axTree(page) {
  const { nodes } = await page.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const prop = (n, name) => n.properties?.find((p) => p.name === name)?.value;
  const make = (n) => {
    const children = (n.childIds || []).map((id) => byId.get(id)).filter(Boolean)
      .flatMap((c) => (c.ignored ? make(c).children : [make(c)]));
    return { role: n.role?.value, name: n.name?.value ?? '', value: n.value?.value, description: n.description?.value,
             dom: n.backendDOMNodeId,
             focused: !!prop(n, 'focused')?.value, active: prop(n, 'activedescendant')?.relatedNodes?.[0]?.backendDOMNodeId,
             disabled: !!prop(n, 'disabled')?.value, selected: prop(n, 'selected')?.value, children };
  };
  return make(nodes[0]);
}
const all = (node) => [node, ...node.children.flatMap(all)];
const matches = (want, text) => (want instanceof RegExp ? want.test(text) : want === text);
const find = (tree, role, name) => all(tree).find((n) => n.role === role && (name === undefined || matches(name, n.name)));
const texts = (node) => all(node).filter((n) => n.role === 'StaticText').map((n) => n.name);

// The game's region, its focus (the element its active descendant names),
// and its windows.
function game(tree) {
  const app = find(tree, 'application', 'Morvast');
  check(app, 'no application region named Morvast in the tree');
  const focus = app.active && all(app).find((n) => n.dom === app.active);
  return { app, focus, dialogs: all(app).filter((n) => n.role === 'dialog' || n.role === 'alertdialog') };
}
// The live region's sayings, and which elements hold them (a new saying is
// a new element, even with the same words).
// A saying is one element: its sentences, as the game wrote them a line each.
const sentences = (said) => said.flatMap((t) => t.split(/(?<=[.!])\s+/u));
function log(tree) {
  const region = find(tree, 'log');
  check(region, 'no live region in the tree');
  return { lines: sentences(region.children.map((c) => texts(c).join(''))), ids: region.children.map((c) => c.dom).join(',') };
}

// Until the tree satisfies `ok` (it returns what it found, or a falsy value).
async function until(page, ok, what, timeout = 20000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    const tree = await axTree(page);
    try {
      const found = ok(tree);
      if (found)
        return found;
    } catch (e) {
      last = e;
    }
    await sleep(100);
  }
  const tree = await axTree(page);
  const region = all(tree).find((n) => n.role === 'application');
  throw new Error(`no ${what} in the accessibility tree${last ? ` (${last.message})` : ''}; the focus is on ${
    JSON.stringify(region && all(region).find((n) => n.dom === region.active), (k, v) => (k === 'children' ? undefined : v))}, the page's on ${
    await page.eval('document.activeElement?.id || document.activeElement?.tagName')}`);
}
const focusIs = (role, name) => (tree) => {
  const { focus } = game(tree);
  return focus && focus.role === role && matches(name, focus.name) && tree;
};
const dialogNamed = (name) => (tree) => game(tree).dialogs.find((d) => d.name === name);

// A key, then the sayings it brought: a new element set in the live region.
async function heard(page, key, what) {
  const before = log(await axTree(page)).ids;
  await page.key(key);
  const said = await until(page, (tree) => { const l = log(tree); return l.ids !== before && l.lines.length && l; },
                           `saying after ${what}`);
  step(`heard after ${what}: ${said.lines.join(' / ')}`);
  return said.lines;
}

// With the accessible elements and without them, the page looks the same:
// a screenshot with them, one with them taken out, one with them back; a
// pair whose two shots with them differ (a text cursor blinked between)
// is taken again.
const takeOut = `(() => {
  const c = document.getElementById('screen'), said = document.getElementById('said');
  window.morvastKept = { children: [...c.children], said, parent: said.parentNode,
                         attributes: ['role', 'aria-label', 'aria-activedescendant'].map((a) => [a, c.getAttribute(a)]) };
  for (const e of window.morvastKept.children) e.remove();
  said.remove();
  for (const [a] of window.morvastKept.attributes) c.removeAttribute(a);
  return true;
})()`;
const putBack = `(() => {
  const c = document.getElementById('screen'), kept = window.morvastKept;
  for (const e of kept.children) c.append(e);
  kept.parent.append(kept.said);
  for (const [a, v] of kept.attributes) if (v !== null) c.setAttribute(a, v);
  return true;
})()`;
async function sameToTheEye(page, what) {
  for (let tries = 1; ; ++tries) {
    const before = await page.screenshot();
    check(await page.eval(takeOut), 'the accessible elements were not taken out');
    const without = await page.screenshot();
    check(await page.eval(putBack), 'the accessible elements were not put back');
    const after = await page.screenshot();
    if (!before.equals(after) && tries < 6)
      continue;
    if (!before.equals(without)) {
      writeFileSync(join(out, `${what} with.png`), before);
      writeFileSync(join(out, `${what} without.png`), without);
    }
    check(before.equals(without), `${what} looks different with the accessible elements (both in ${out})`);
    return;
  }
}

async function chromiumMatch(browser) {
  const page = await open(browser, site);
  await page.send('Accessibility.enable');
  // The canvas keeps the keys: the focus goes to it through the tree.
  let tree = await until(page, (t) => find(t, 'application', 'Morvast') && t, 'game region');
  await page.send('DOM.enable');
  await page.send('DOM.focus', { backendNodeId: find(tree, 'application', 'Morvast').dom });

  // Registration: the field with its prompt and the players' list, the button.
  tree = await until(page, focusIs('combobox', names.field), `focus on the field "${names.field}"`);
  const reg = dialogNamed(names.registration)(tree);
  check(reg, `no dialog "${names.registration}"`);
  check(find(reg, 'listbox') && find(reg, 'button', names.start), `registration lacks its list or "${names.start}"`);
  check(game(tree).focus.value || texts(game(tree).focus).join(''), 'the field has no prompt');
  await shot(page, 'registration');
  await sameToTheEye(page, 'the registration screen');
  step('registration: the field, the list and the button, the focus on the field');

  // A message box: Enter on the prompt asks for a name, which is read as the
  // box opens; its OK gives the field back.
  await page.key('Enter');
  tree = await until(page, focusIs('button', 'OK'), 'focus on the message\'s OK');
  // A modal dialog described by its text (as an alert, Chromium gave it to
  // a screen reader three times).
  const box = game(tree).dialogs.find((d) => d.role === 'dialog' && d.description);
  check(box?.description === names.noName, `the message box says ${box?.description}: ${box && texts(box)}`);
  check(!all(game(tree).app).some((n) => n.role === 'alertdialog'), 'the message box is an alert');
  await sameToTheEye(page, 'a message box');
  await page.key('Enter');
  await until(page, focusIs('combobox', names.field), 'the field in focus again');
  step('a message box: its text, the focus on OK, then on the field again');

  await page.type('Клава');
  await until(page, (t) => texts(game(t).focus).join('') === 'Клава' && t, 'the typed name in the field');
  await page.key('Enter');

  // The stake: the list of the new player's cards, each by name.
  tree = await until(page, dialogNamed(names.stakes), `dialog "${names.stakes}"`).then(() => axTree(page));
  const list = find(tree, 'listbox', names.cards);
  check(list && list.children.filter((c) => c.role === 'option').length === 4, `"${names.cards}" does not list four cards`);
  // The first Down chooses the row already in view, which only changes its
  // state: the card is said.
  const chose = await heard(page, 'ArrowDown', 'the first Down');
  check(chose.join(' ') === names.six, `the first Down said «${chose.join(' / ')}»`);
  tree = await until(page, (t) => { const { focus } = game(t); return focus?.role === 'option' && focus.selected && t; },
                     'a chosen card in focus');
  const staked = game(tree).focus.name;
  check(staked === names.six, `the first card is ${staked}`);
  check(find(tree, 'image', staked), 'the chosen card\'s picture is not named');
  await sameToTheEye(page, 'the stake screen');
  await page.key('Tab');
  await until(page, focusIs('button', names.go), `focus on "${names.go}"`);
  step(`stake: ${staked} chosen, the focus on "${names.go}"`);

  // The table opens: its labels, the computer's stake said.
  const opening = await heard(page, 'Enter', names.go);
  tree = await until(page, focusIs('button', names.deal), `focus on "${names.deal}"`);
  const table = dialogNamed(names.table)(tree);
  check(table, `no dialog "${names.table}"`);
  const stake = texts(table).find((t) => names.staked.test(t));
  check(stake && opening.includes(stake), `the computer's stake is not said: ${opening}`);
  const stakedCard = names.staked.exec(stake)[1];
  check(find(table, 'image', stakedCard), 'the computer\'s staked card is not named');
  await shot(page, 'table');
  await sameToTheEye(page, 'the table');

  // Hands until the match is over: deal, one more card in the first hand, stand. The balance is a
  // walk between -6 and +12 that may take a hundred hands and more.
  let outcome = null, hands = 0, balance = 0;
  while (!outcome) {
    check(++hands <= 400, 'no outcome in 400 hands');
    const dealt = await heard(page, 'Space', names.deal);
    const mine = names.you.exec(dealt[0]);
    check(mine && mine[1].split(', ').length === 2, `the deal did not say two cards of the player's: ${dealt}`);
    check(dealt.map((l) => names.computer.exec(l)?.[1]).find(Boolean) === `${names.back}, ${names.back}`,
          `the computer's covered cards were told: ${dealt}`);
    // Each of the player's cards on the table by name, the covered ones as the back.
    const images = (t) => all(dialogNamed(names.table)(t)).filter((n) => n.role === 'image').map((n) => n.name);
    // Until a hand turns them (the computer's two aces at once do), its first two cards are the back.
    // Both are waited for together: a card of the last hand may come again, and the tree before
    // this deal's would hold it already.
    // Nothing else of the computer's is named meanwhile: on the table only the player's cards, the
    // backs, the computer's staked picture and its cover.
    const turned = dealt.some((l) => names.turned.test(l));
    const named = new Set([...mine[1].split(', '), names.back, names.cover, stakedCard]);
    const covered = (t) => turned || (images(t).filter((n) => n === names.back).length >= 2 &&
                                      images(t).every((n) => named.has(n)));
    tree = await until(page, (t) => mine[1].split(', ').every((card) => images(t).includes(card)) && covered(t) && t,
                       `the cards dealt (${mine[1]}) on the table, the computer's covered ones as the back`);
    let said = dealt;
    const over = () => game(tree).focus?.name === names.deal || game(tree).dialogs.some((d) => d.name === names.win || d.name === names.lose);
    if (!over()) {
      check(focusIs('button', names.more)(tree), `the focus is not on "${names.more}" after a deal`);
      if (hands === 1) {
        said = await heard(page, 'Enter', names.more);
        check(names.you.test(said[0]) && said[0].split(', ').length === 1, `"${names.more}" did not say one card: ${said}`);
        tree = await until(page, (t) => images(t).includes(names.you.exec(said[0])[1]) && t, 'the card drawn on the table');
      }
    }
    if (!over()) {
      await page.key('Tab');
      tree = await until(page, focusIs('button', names.enough), `focus on "${names.enough}"`);
      said = await heard(page, 'Space', names.enough);
      check(said.some((l) => names.turned.test(l)), `standing did not turn the computer's cards: ${said}`);
      tree = await axTree(page);
    }
    // Said once: no saying twice in the live region, none of the hand before.
    check(new Set(said).size === said.length, `said twice: ${said}`);
    tree = await until(page, (t) => focusIs('button', names.deal)(t) || (game(t).dialogs.find((d) => d.name === names.win || d.name === names.lose) && t),
                       'the hand\'s end');
    outcome = game(tree).dialogs.find((d) => d.name === names.win || d.name === names.lose) || null;
    const shown = texts(dialogNamed(names.table)(tree)).map((t) => names.balance.exec(t)).find(Boolean);
    if (shown)
      balance = Number(shown[1]);
    if (outcome) {
      const message = texts(outcome).join(' ');
      const l = log(tree).lines;
      check(l.some((line) => message.includes(line) || line.includes(texts(outcome)[0])), `the outcome's message is not said: ${l}`);
    }
  }
  const won = outcome.name === names.win;
  check(won ? balance >= 12 : balance <= -6, `${outcome.name} with the balance at ${balance}`);
  step(`${hands} hands, balance ${balance}: "${outcome.name}"`);
  tree = await until(page, focusIs('button', won ? names.winButton : names.loseButton), 'focus on the outcome\'s button');
  await shot(page, 'outcome');
  await sameToTheEye(page, 'the outcome screen');
  await page.key('Enter');
  await until(page, dialogNamed(names.stakes), `dialog "${names.stakes}" again`);

  // The way out: the page's own button, found in the tree (in the bar's menu
  // where the bar is folded, opened from its button), then the exit screen's.
  tree = await axTree(page);
  const menu = find(tree, 'button', '☰ Morvast');
  if (!find(tree, 'button', names.leave) && menu) {
    await page.send('DOM.focus', { backendNodeId: menu.dom });
    await page.key('Enter');
    tree = await until(page, (t) => find(t, 'button', names.leave) && t, 'the bar\'s menu open');
  }
  const leave = find(tree, 'button', names.leave);
  check(leave, `no button "${names.leave}"`);
  await page.send('DOM.focus', { backendNodeId: leave.dom });
  await page.key('Enter');
  tree = await until(page, focusIs('button', names.exit), `focus on "${names.exit}" of the exit screen`);
  check(dialogNamed(names.exit)(tree), `no dialog "${names.exit}"`);
  await shot(page, 'exit');
  await sameToTheEye(page, 'the exit screen');
  // The page's stop screen says itself, once, and its button takes the focus.
  const over = await heard(page, 'Enter', `"${names.exit}"`);
  check(names.over.test(over[0]) && new Set(over).size === over.length, `the stop screen said «${over.join(' / ')}»`);
  tree = await until(page, (t) => {
    const d = all(t).find((n) => n.role === 'dialog' && names.over.test(n.description ?? ''));
    return d && all(d).some((n) => n.focused && n.role === 'button') && t;
  }, 'the stop screen with the focus');
  await shot(page, 'stopped');
  await sameToTheEye(page, 'the stop screen');
  step('left: the exit screen, then the page\'s stop screen in focus');
  await page.close();
}

// ---- Firefox, over the AT-SPI bus ----------------------------------------

function atspi() {
  const text = execFileSync('/usr/bin/python3', [join(here, 'atspi.py'), 'firefox'], { encoding: 'utf8', timeout: 60000 });
  return JSON.parse(text).map(([depth, role, name, focused, said]) => ({ depth, role, name: name || said, focused }));
}
async function atspiUntil(want, what, timeout = 30000) {
  const end = Date.now() + timeout;
  let seen = [], missing = want;
  for (;;) {
    try { seen = atspi(); } catch { seen = []; }
    missing = want.filter(([role, name]) => !seen.some((n) => n.role === role && matches(name, n.name)));
    if (!missing.length)
      return seen;
    if (Date.now() >= end)
      break;
    await sleep(500);
  }
  throw new Error(`AT-SPI: ${what} lacks ${missing.map(([r, n]) => `${r} "${n}"`).join(', ')}; it has ${seen.map((n) => `${n.role} "${n.name}"`).join(', ')}`);
}

// The node AT-SPI reports focused, below the game's region: the game's own focus.
const focusedIn = (seen) => {
  const at = seen.findIndex((n) => n.role === 'embedded' && n.name === 'Morvast');
  const below = seen.slice(at + 1);
  const end = below.findIndex((n) => n.depth <= seen[at].depth);
  return (end < 0 ? below : below.slice(0, end)).filter((n) => n.focused).map((n) => `${n.role} "${n.name}"`);
};
async function atspiFocus(role, name, what) {
  let seen = [];
  for (const end = Date.now() + 20000; Date.now() < end; await sleep(300)) {
    seen = focusedIn(atspi());
    if (seen.length === 1 && seen[0] === `${role} "${name}"`)
      return;
  }
  throw new Error(`AT-SPI: on ${what} the focus is on ${seen.join(', ') || 'nothing'}, not ${role} "${name}"`);
}

async function firefoxScreens(browser) {
  const page = await open(browser, site);
  await page.focusPage();
  await page.eval("document.getElementById('screen').focus()");
  await atspiUntil([['embedded', 'Morvast'], ['dialog', names.registration], ['combo box', names.field],
                    ['list box', ''], ['push button', names.start]], 'the registration screen');
  await atspiFocus('combo box', names.field, 'the registration screen');
  await sameToTheEye(page, 'the registration screen');
  step('AT-SPI: registration, the focus on the field');
  await page.type('Клава');
  await page.key('Enter');
  await atspiUntil([['dialog', names.stakes], ['list box', names.cards], ['list item', names.six],
                    ['push button', names.go]], 'the stake screen');
  await page.key('ArrowDown');
  await atspiFocus('list item', names.six, 'the stake screen');
  step('AT-SPI: stake screen, the focus on the chosen card');
  await page.key('Tab');
  await page.key('Enter');
  await atspiUntil([['dialog', names.table], ['image', names.back], ['push button', names.deal],
                    ['paragraph', names.staked]], 'the table');
  await page.key('Space');
  await atspiUntil([['push button', names.more], ['push button', names.enough], ['paragraph', names.points],
                    ['paragraph', names.you]], 'the table after a deal, with what was said');
  await atspiFocus('push button', names.more, 'the table after a deal');
  await sameToTheEye(page, 'the table');
  step('AT-SPI: table, the focus on the button to press');
  await page.close();
}

// ---- WebKit, from the page -----------------------------------------------

async function webkitScreens(browser) {
  const page = await open(browser, site);
  const elements = () => page.eval(`[...document.getElementById('screen').querySelectorAll('*')]
    .map((e) => [e.getAttribute('role') || e.tagName.toLowerCase(), e.getAttribute('aria-label') || e.textContent])`);
  const has = async (want, what) => {
    const end = Date.now() + 20000;
    let seen = [];
    while (Date.now() < end) {
      seen = await elements();
      if (want.every(([role, name]) => seen.some(([r, n]) => r === role && matches(name, n))))
        return seen;
      await sleep(200);
    }
    throw new Error(`WebKit: ${what} lacks some of ${JSON.stringify(want)}; it has ${JSON.stringify(seen)}`);
  };
  const active = () => page.eval(`(() => { const c = document.getElementById('screen');
    const e = document.getElementById(c.getAttribute('aria-activedescendant'));
    return e && [c.getAttribute('role'), e.getAttribute('role'), e.getAttribute('aria-label') || e.textContent]; })()`);
  await has([['dialog', names.registration], ['combobox', names.field], ['button', names.start]], 'the registration screen');
  check(JSON.stringify(await active()) === JSON.stringify(['application', 'combobox', names.field]), `focus: ${await active()}`);
  await sameToTheEye(page, 'the registration screen');
  await page.type('Клава');
  await page.key('Enter');
  await has([['dialog', names.stakes], ['listbox', names.cards], ['option', names.six], ['button', names.go]], 'the stake screen');
  await page.key('ArrowDown');
  await page.key('Tab');
  await page.key('Enter');
  await has([['dialog', names.table], ['img', names.back], ['button', names.deal]], 'the table');
  await page.key('Space');
  await has([['button', names.more], ['button', names.enough]], 'the table after a deal');
  check((await active())?.[2] === names.more, `focus after a deal: ${await active()}`);
  await sameToTheEye(page, 'the table');
  const said = sentences(await page.eval("[...document.getElementById('said').children].map((p) => p.textContent)"));
  check(names.you.test(said[0]) && said.map((l) => names.computer.exec(l)?.[1]).find(Boolean) === `${names.back}, ${names.back}`,
        `a deal said: ${said}`);
  step('WebKit: registration, stakes and the table by role and name, the focus followed');
  await page.close();
}

const browser = await launch(engine, { width: 1000, height: 700, language, accessibility: true });
try {
  step(`${engine}: ${await browser.version()}`);
  if (engine === 'chromium')
    await chromiumMatch(browser);
  else if (engine === 'firefox')
    await firefoxScreens(browser);
  else
    await webkitScreens(browser);
  step(`the screen reader's game passed in ${engine}`);
} finally {
  await browser.close();
}
