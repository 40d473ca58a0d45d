// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game fits the screen it gets, and the bar folds on small screens.
//
// The largest screen is the table (740 × 510 pixels inside a frame of 3 and a
// title bar of 26), and at scale 1 the smallest text, the controls' 9-point
// face, is 12 CSS pixels. Where the table does not fit, the page is laid out
// larger and the browser shows it scaled down (the viewport's width and
// scale): Qt then draws at the screen's own pixels (its device pixel ratio
// takes in the page's scale), the layouts keep their proportions, and taps
// land where they are drawn. The scale is the largest at which the table
// fits. A screen held upright asks to be turned only where turning makes the
// game larger and its smallest text would otherwise be under 8 CSS pixels; a
// screen wider than it is high shows the game at whatever scale fits, since
// turning it could only make it smaller. A desktop browser does not scale a
// page for its viewport; there the game keeps scale 1.
const $ = (id) => document.getElementById(id);
const Table = { width: 750, height: 545 };
const Smallest = 12, Legible = 8;
const viewport = document.querySelector('meta[name=viewport]');
import { installed } from './device.js';
import { tr } from './texts.js';
const scaleFor = (width, height) => Math.min(1, width / Table.width, height / Table.height);

// Whether the bar's controls, laid out in its one line, run past its end: in
// a language with longer words, or with a long player's name listed.
function barOverflows() {
  const bar = $('bar'), folded = document.body.classList.contains('folded');
  if (folded)
    document.body.classList.remove('folded');
  const over = bar.scrollWidth > bar.clientWidth + 0.5;
  if (folded)
    document.body.classList.add('folded');
  return over;
}

// While the strip of notes shows, the game gives it room of its own, so that
// no control is ever under it: below the game where the table still fits
// above, else beside it, in the width that the table leaves, on the left,
// where the folded bar's button stands over it and not over the game; only where
// neither is there does it lie over the game's bottom, as it always did
// (Chromium also drew a blank band over the game's top, mirroring it).
const Column = { least: 160, most: 360 };
function placeNote() {
  const note = $('note'), game = $('game');
  note.classList.remove('beside');
  note.style.width = note.style.top = game.style.marginBottom = game.style.marginLeft = '';
  if (note.hidden)
    return;
  const width = document.documentElement.clientWidth, { top, height } = game.getBoundingClientRect();
  const below = note.offsetHeight;
  if (height - below >= Table.height) {
    game.style.marginBottom = `${below}px`;
    return;
  }
  const column = Math.min(width - Table.width, Column.most);
  if (column < Column.least)
    return;
  note.classList.add('beside');
  note.style.width = `${column}px`;
  note.style.top = `${top}px`;
  game.style.marginLeft = `${column}px`;
}

let seen = { width: 0, height: 0 };
window.morvastScale = 1;
export function fit() {
  const vv = window.visualViewport;
  const width = vv ? vv.width * vv.scale : innerWidth, height = vv ? vv.height * vv.scale : innerHeight;
  // An on-screen keyboard takes height for a while: the game stays as it is.
  const typing = document.activeElement && /^(INPUT|TEXTAREA)$/.test(document.activeElement.tagName) &&
                 document.activeElement.type !== 'file';
  if (typing && Math.abs(width - seen.width) < 2 && height < seen.height)
    return;
  seen = { width, height };
  const box = () => [document.body.classList.contains('folded'), $('game').style.marginBottom, $('game').style.marginLeft].join();
  const was = box();
  fitScale(width, height);
  placeNote();
  // Folding the bar or making room for the notes resizes the canvas after Qt
  // has measured it for the page: Qt is told to measure again.
  if (box() !== was)
    setTimeout(() => window.dispatchEvent(new Event('resize')));
}

function fitScale(width, height) {
  const folded = width < 1000 || height < 600 || barOverflows();
  document.body.classList.toggle('folded', folded);
  // Mobile browsers show a page in full screen at scale 1, whatever its
  // viewport asks: full screen is offered only where the game fits so, and
  // left where a turn makes it cut the game.
  const fitsWhole = screen.width >= Table.width && screen.height >= Table.height;
  document.body.classList.toggle('phone', folded && matchMedia('(pointer: coarse)').matches && !!document.fullscreenEnabled &&
                                 !installed() && fitsWhole);
  if (document.fullscreenElement && !fitsWhole)
    document.exitFullscreen().catch(() => {});
  if (!folded)
    document.body.classList.remove('open');
  const bar = folded ? 0 : $('bar').offsetHeight;
  const scale = scaleFor(width, height - bar);
  const turnIt = height > width && scale * Smallest < Legible && scaleFor(height, width) > scale;
  $('turn').hidden = !turnIt;
  // Upright and too small, the page keeps the scale it had, so the game
  // behind the question stays as the player left it.
  if (turnIt && window.morvastScale < 1)
    return;
  const s = turnIt ? Math.max(scale, Legible / Smallest) : Math.round(scale * 1000) / 1000;
  const content = s >= 1 ? 'width=device-width, initial-scale=1, minimum-scale=1, maximum-scale=1, user-scalable=no'
    : `width=${Math.ceil(width / s)}, initial-scale=${s}, minimum-scale=${s}, maximum-scale=${s}, user-scalable=no`;
  if (viewport.content !== content)
    viewport.content = content;
  window.morvastScale = Math.min(1, s);
}

// On the window's resize the page fits first: its listener comes before Qt's.
window.addEventListener('resize', fit);
window.visualViewport?.addEventListener('resize', () => requestAnimationFrame(fit));
window.addEventListener('orientationchange', () => setTimeout(fit, 100));
// What the bar holds changes (a player listed, a text shown): it folds or
// unfolds to fit; a note comes, changes or goes: the game makes room for it.
const refit = new MutationObserver(() => requestAnimationFrame(fit));
for (const id of ['bar', 'note'])
  refit.observe($(id), { subtree: true, childList: true, characterData: true, attributeFilter: ['hidden'] });
fit();

function closeMenu() {
  document.body.classList.remove('open');
  $('menu').setAttribute('aria-expanded', 'false');
}
$('menu').addEventListener('click', () => {
  const open = document.body.classList.toggle('open');
  $('menu').setAttribute('aria-expanded', String(open));
});
// A choice in the folded bar closes it, as a menu does.
for (const id of ['download', 'upload', 'leave', 'rules', 'fullscreen'])
  $(id).addEventListener('click', closeMenu);
$('fullscreen').addEventListener('click', () => {
  if (document.fullscreenElement)
    document.exitFullscreen().catch(() => {});
  else
    document.documentElement.requestFullscreen().catch(() => {});
});
document.addEventListener('fullscreenchange', () => {
  $('fullscreen').textContent = document.fullscreenElement ? tr('Выйти из полноэкранного режима') : tr('На весь экран');
});
