// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A first visit over a phone's link: the game's site and the bare program's
// page served compressed with gzip and answering "not modified", as hosts do
// (tests/web/server.mjs), in headless Chromium with the network throttled to
// a profile, and the processor slowed as a phone's is, or not. The two
// alternate, each in a fresh profile. For each profile: the median time from
// navigation to the registration screen painted (read from the compositor's
// frames, as firstpaint.mjs does), the bytes the server had sent by then,
// and those of the whole first visit: for the game until its service
// worker's set is whole, for the bare program once its page is up.
//   node phone.mjs RUNS SITE_DIR BARE_DIR
import { launch } from '../../tests/web/driver/chromium.mjs';
import { serve } from '../../tests/web/server.mjs';
import { describe, median, timeToFirstScreen } from './paint.mjs';

const [runs, siteDir, bareDir] = process.argv.slice(2);
// Lighthouse's mobile link, and a good 4G one.
// Lighthouse's mobile profile slows the processor four times as well.
const mobile = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const good4g = { latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 };
const profiles = {
  'Lighthouse mobile (1.6 Mbit/s, 150 ms, processor ÷4)': { link: mobile, cpu: 4 },
  'Lighthouse mobile link (1.6 Mbit/s, 150 ms)': { link: mobile, cpu: 1 },
  'good 4G (10 Mbit/s, 40 ms)': { link: good4g, cpu: 1 },
};
const programs = { game: '/site/', bare: '/bare/bench-baseline.html' };
const server = await serve({ '/site/': siteDir, '/bare/': bareDir });

async function once({ link, cpu }, name) {
  const browser = await launch({ width: 1000, height: 700 });
  try {
    const page = await browser.openPage();
    await page.send('Network.enable');
    await page.send('Network.emulateNetworkConditions', { offline: false, ...link });
    await page.send('Emulation.setCPUThrottlingRate', { rate: cpu });
    // Nothing can be painted before the WebAssembly is in.
    let wasm = null;
    const wasmIn = new Promise((resolve) => {
      const stop = browser.on((m) => {
        if (m.sessionId !== page.sessionId)
          return;
        if (m.method === 'Network.requestWillBeSent' && m.params.request.url.endsWith('.wasm'))
          wasm = m.params.requestId;
        if ((m.method === 'Network.loadingFinished' || m.method === 'Network.loadingFailed') && m.params.requestId === wasm) {
          stop();
          resolve();
        }
      });
    });
    server.sent = 0;
    const r = await timeToFirstScreen(browser, page, server.url(programs[name]), 10000, wasmIn);
    const before = server.sentBy(r.at);
    if (name === 'game') {
      await page.until('navigator.serviceWorker.controller !== null', 300000, 'the service worker');
      await page.until('caches.keys().then((k) => k.length === 1)', 60000, 'the set');
    }
    return { ...r, before, bytes: server.sent };
  } finally {
    await browser.close();
  }
}

for (const [profile, link] of Object.entries(profiles)) {
  const results = { game: [], bare: [] };
  for (let i = 0; i < Number(runs); ++i) {
    for (const name of i % 2 ? ['bare', 'game'] : ['game', 'bare']) {
      const r = await once(link, name);
      results[name].push(r);
      console.log(`${profile}, ${name} run ${i + 1}: ${r.ms.toFixed(0)} ms, ${r.before} bytes sent before it, ` +
                  `${r.bytes} in all (${describe(r.marks)})`);
    }
  }
  const summary = Object.fromEntries(Object.entries(results).map(([name, rs]) => {
    const ms = rs.map((r) => r.ms);
    return [name, { ms: median(ms), min: Math.min(...ms), max: Math.max(...ms), before: median(rs.map((r) => r.before)),
                    bytes: median(rs.map((r) => r.bytes)) }];
  }));
  for (const [name, s] of Object.entries(summary))
    console.log(`${profile}, ${name}: first screen median ${(s.ms / 1000).toFixed(1)} s ` +
                `(${(s.min / 1000).toFixed(1)}–${(s.max / 1000).toFixed(1)}), ${s.before} bytes sent before it, ${s.bytes} in all`);
  console.log(`${profile}: game / bare ${(summary.game.ms / summary.bare.ms).toFixed(2)} × the time, ` +
              `${(summary.game.before / summary.bare.before).toFixed(2)} × the bytes before the first screen`);
}
await server.stop();
