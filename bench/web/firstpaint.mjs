// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time from navigation to the registration screen painted, in headless
// Chromium, for the game's site and for a bare Qt program built by the same
// web Qt that shows the same screen; started alternately, each in a fresh
// browser profile (a first visit). The page's pixels are read from the
// compositor's own frames (a screencast sends one only when the page has
// changed), after the run, so nothing polls the page while it starts.
//   node firstpaint.mjs RUNS NAME=URL...
import { launch } from '../../tests/web/driver/chromium.mjs';
import { describe, median, timeToFirstScreen } from './paint.mjs';

const [runs, ...programs] = process.argv.slice(2);

async function once(url) {
  const browser = await launch({ width: 1000, height: 700 });
  try {
    return await timeToFirstScreen(browser, await browser.openPage(), url);
  } finally {
    await browser.close();
  }
}

const times = Object.fromEntries(programs.map((p) => [p.split('=')[0], []]));
for (let i = 0; i < Number(runs); ++i) {
  for (const p of i % 2 ? [...programs].reverse() : programs) {
    const [name, url] = [p.slice(0, p.indexOf('=')), p.slice(p.indexOf('=') + 1)];
    const r = await once(url);
    times[name].push(r.ms);
    console.log(`${name} run ${i + 1}: ${r.ms.toFixed(0)} ms (${r.frames} frames; ${describe(r.marks)})`);
  }
}
for (const [name, ms] of Object.entries(times))
  console.log(`${name}: median ${median(ms).toFixed(0)} ms, range ${Math.min(...ms).toFixed(0)}–${Math.max(...ms).toFixed(0)} ms over ${ms.length} runs`);
