// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The second visit against the first: each run starts a fresh Chromium
// profile and opens the site (a first visit, from the server); once the
// service worker holds the site's set, the server is stopped and the site
// opened again in a new tab of the same profile (a second visit, from the
// set, with the network gone). Fresh and warm profiles so alternate.
//   node secondvisit.mjs RUNS SITE_DIR
import { launch } from '../../tests/web/driver/chromium.mjs';
import { serve } from '../../tests/web/server.mjs';
import { describe, median, timeToFirstScreen } from './paint.mjs';

const [runs, siteDir] = process.argv.slice(2);
const server = await serve({ '/site/': siteDir });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const times = { first: [], second: [] };
const compile = { first: [], second: [] };

for (let i = 0; i < Number(runs); ++i) {
  await server.start();
  const browser = await launch({ width: 1000, height: 700 });
  try {
    let page = await browser.openPage();
    const first = await timeToFirstScreen(browser, page, server.url('/site/'));
    await page.until('navigator.serviceWorker.controller !== null', 60000, 'the service worker');
    await page.until("caches.keys().then((k) => k.length === 1)", 60000, 'the set');
    // V8 keeps the compiled module once it has been optimised, a while after the start.
    await sleep(5000);
    await browser.send('Target.closeTarget', { targetId: page.targetId });
    await server.stop();
    page = await browser.openPage();
    const second = await timeToFirstScreen(browser, page, server.url('/site/'));
    for (const [name, r] of Object.entries({ first, second })) {
      times[name].push(r.ms);
      if (r.marks.prerun !== undefined && r.marks.wasm !== undefined)
        compile[name].push(r.marks.prerun - r.marks.wasm);
      console.log(`${name} visit, run ${i + 1}: ${r.ms.toFixed(0)} ms (${r.frames} frames; ${describe(r.marks)})`);
    }
  } finally {
    await browser.close();
  }
}
for (const [name, ms] of Object.entries(times))
  console.log(`${name} visit: median ${median(ms).toFixed(0)} ms, range ${Math.min(...ms).toFixed(0)}–${Math.max(...ms).toFixed(0)} ms; ` +
              `from the .wasm in hand to the module running, median ${median(compile[name]).toFixed(0)} ms`);
console.log(`second / first: ${(median(times.second) / median(times.first)).toFixed(2)}`);
