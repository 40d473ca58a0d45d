// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time from navigation to the registration screen painted, in headless
// Chromium, for the game's site and for a bare Qt program built by the same
// web Qt that shows the same screen; started alternately, each in a fresh
// browser profile (a first visit). The page's pixels are read from the
// compositor's own frames (a screencast sends one only when the page has
// changed), after the run, so nothing polls the page while it starts.
//   node firstpaint.mjs RUNS NAME=URL...
import { launch } from '../../tests/web/browser.mjs';
import { showsTitleBar } from '../../tests/web/pixels.mjs';

const [runs, ...programs] = process.argv.slice(2);
const Registration = 561; // the registration screen's title bar, in pixels
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function once(url) {
  const browser = await launch({ width: 1000, height: 700 });
  try {
    const page = await browser.openPage();
    const frames = [];
    page.send('Page.startScreencast', { format: 'png', everyNthFrame: 1 });
    browser.on((m) => {
      if (m.method === 'Page.screencastFrame' && m.sessionId === page.sessionId) {
        frames.push({ at: m.params.metadata.timestamp * 1000, png: Buffer.from(m.params.data, 'base64') });
        page.send('Page.screencastFrameAck', { sessionId: m.params.sessionId });
      }
    });
    await page.go(url);
    await sleep(12000);
    await page.send('Page.stopScreencast');
    const origin = await page.eval('performance.timeOrigin');
    // Where the time went: the page's own marks and the WebAssembly's download.
    const marks = await page.eval(`Object.fromEntries([
      ...performance.getEntriesByType('mark').map((m) => [m.name.replace('morvast-', ''), m.startTime]),
      ...performance.getEntriesByType('resource').filter((r) => r.name.endsWith('.wasm')).map((r) => ['wasm', r.responseEnd])])`);
    for (const f of frames)
      if (showsTitleBar(f.png, Registration))
        return { ms: f.at - origin, frames: frames.length, marks };
    throw new Error(`${url}: no registration screen in ${frames.length} frames`);
  } finally {
    await browser.close();
  }
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const times = Object.fromEntries(programs.map((p) => [p.split('=')[0], []]));
for (let i = 0; i < Number(runs); ++i) {
  for (const p of i % 2 ? [...programs].reverse() : programs) {
    const [name, url] = [p.slice(0, p.indexOf('=')), p.slice(p.indexOf('=') + 1)];
    const r = await once(url);
    times[name].push(r.ms);
    const marks = Object.entries(r.marks).map(([k, v]) => `${k} ${v.toFixed(0)}`).join(', ');
    console.log(`${name} run ${i + 1}: ${r.ms.toFixed(0)} ms (${r.frames} frames; ${marks})`);
  }
}
for (const [name, ms] of Object.entries(times))
  console.log(`${name}: median ${median(ms).toFixed(0)} ms, range ${Math.min(...ms).toFixed(0)}–${Math.max(...ms).toFixed(0)} ms over ${ms.length} runs`);
