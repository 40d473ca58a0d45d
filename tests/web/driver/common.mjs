// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every engine's page does the same way, on top of its own eval and key.
import { spawn, spawnSync } from 'node:child_process';
import { readFileSync, rmSync } from 'node:fs';

// WebDriver's code points for the keys the tests press by name.
const webdriverKeys = { Enter: '\uE007', Tab: '\uE004', ArrowDown: '\uE015', ArrowUp: '\uE013', Escape: '\uE00C',
                        Space: ' ', F1: '\uE031' };
// WebDriver's actions (BiDi's and HTTP's alike): a key pressed and let go,
// and a press of a mouse or a finger at a point.
export function keyActions(key) {
  const value = webdriverKeys[key] || key;
  return [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }];
}
export const pointerActions = (x, y, pointerType) => [{ type: 'pointer', id: pointerType, parameters: { pointerType },
  actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) }, { type: 'pointerDown', button: 0 },
            { type: 'pointerUp', button: 0 }] }];
// Two frames on: a screenshot taken then shows what the test just did.
export const twoFrames = 'new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))';
// What the page shows of its own, where a wait ends in the wrong place: the
// loading state, its stop screen, a note.
export const pageShows = `['loadstate', 'stoptext', 'note'].map((id) => document.getElementById(id))
  .filter((e) => e && e.offsetParent !== null && e.textContent).map((e) => e.textContent).join(' | ')`;

// Runs an expression in the page (statements allowed; the last one's value
// is the answer, awaited) and brings back its value as JSON.
export const asJson = (expression) => `(async () => {
  try { return JSON.stringify({ v: await eval(${JSON.stringify(expression)}) }); }
  catch (e) { return JSON.stringify({ error: String(e && e.stack || e) }); }
})()`;
export function fromJson(text, expression) {
  const r = JSON.parse(text);
  if (r.error)
    throw new Error(`${expression.slice(0, 80)}: ${r.error}`);
  return r.v;
}

export function withCommon(page) {
  // Until the expression is true, checked on each of the page's frames; an
  // expression that is a promise counts by what it comes to.
  // A page that starts itself again under the wait (a reload of its own,
  // which may come a moment later, once its store has caught up) ends the
  // evaluation: the wait goes on in the new document.
  page.until ??= async (expression, timeout = 60000, what = expression) => {
    const end = Date.now() + timeout;
    for (;;) {
      let ok;
      try {
        ok = await page.eval(`new Promise((resolve) => {
          const end = performance.now() + ${Math.max(0, end - Date.now())};
          const check = async () => {
            let v = false;
            try { v = !!(await (${expression})); } catch (e) { v = false; }
            if (v || performance.now() > end) resolve(v); else requestAnimationFrame(check);
          };
          check();
        })`);
      } catch (e) {
        if (Date.now() < end && /navigated|context was destroyed|Cannot find context|no such frame|discarded/i.test(e.message)) {
          await new Promise((resolve) => setTimeout(resolve, 100));
          continue;
        }
        throw e;
      }
      if (!ok)
        throw new Error(`waited ${timeout} ms for ${what}`);
      return;
    }
  };
  page.type = async (text) => {
    for (const ch of text)
      await page.key(ch);
  };
  return page;
}

// An X server of the engine's own (a desktop's display is left alone), for an
// engine that needs one. Resolves to the display's name and how to stop it.
export async function display() {
  const x = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                  { stdio: ['ignore', 'pipe', 'ignore'] });
  const number = await new Promise((resolve, reject) => {
    let seen = '';
    x.stdout.on('data', (d) => {
      seen += d;
      if (seen.includes('\n'))
        resolve(seen.trim());
    });
    x.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
  });
  return { name: `:${number}`, stop: () => x.kill() };
}

export const timeoutAfter = (ms, what) => new Promise((_, reject) =>
  setTimeout(() => reject(new Error(`${what}: no answer in ${ms} ms`)), ms).unref());

// A promise, or an error that names what did not answer in time.
export const bounded = (promise, ms, what) => Promise.race([promise, timeoutAfter(ms, what)]);

// A browser's profile removed once the browser has ended. What a desktop's
// services mounted in it (the document portal mounts .cache/doc in a home of
// its own) is unmounted first; what still cannot go is left, with a word,
// since a clean-up must never fail a run that passed.
export function removeProfile(dir) {
  let mounts = [];
  try {
    mounts = readFileSync('/proc/self/mountinfo', 'utf8').split('\n').map((l) => l.split(' ')[4])
      .filter((m) => m && (m === dir || m.startsWith(dir + '/')))
      .map((m) => m.replace(/\\(\d{3})/g, (_, o) => String.fromCharCode(parseInt(o, 8))));
  } catch {
    // no mount table to read
  }
  for (const m of mounts.reverse()) {
    if (spawnSync('fusermount', ['-u', '-z', m], { stdio: 'ignore' }).status !== 0)
      spawnSync('umount', ['-l', m], { stdio: 'ignore' });
  }
  try {
    rmSync(dir, { recursive: true, force: true, maxRetries: 10 });
  } catch (e) {
    console.log(`web: left the profile ${dir}: ${e.message}`);
  }
}
