// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time from navigation to the registration screen painted, read from the
// compositor's own frames (a screencast sends one only when the page has
// changed) after the page has started, so nothing polls the page meanwhile.
import { showsTitleBar } from '../../tests/web/pixels.mjs';

const Registration = 561; // the registration screen's title bar, in pixels
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// `from`, when given, is a promise that ends before the first screen can be
// painted: frames are taken from then on, so that a slow link does not fill
// the memory with frames of the loading page.
export async function timeToFirstScreen(browser, page, url, settle = 12000, from = null) {
  const frames = [];
  const watch = () => page.send('Page.startScreencast', { format: 'png', everyNthFrame: 1 });
  if (!from)
    watch();
  const stop = browser.on((m) => {
    if (m.method === 'Page.screencastFrame' && m.sessionId === page.sessionId) {
      frames.push({ at: m.params.metadata.timestamp * 1000, png: Buffer.from(m.params.data, 'base64') });
      page.send('Page.screencastFrameAck', { sessionId: m.params.sessionId });
    }
  });
  await page.go(url);
  if (from) {
    await from;
    watch();
  }
  await sleep(settle);
  await page.send('Page.stopScreencast');
  stop();
  const origin = await page.eval('performance.timeOrigin');
  // Where the time went: the page's own marks and the WebAssembly's download.
  const marks = await page.eval(`Object.fromEntries([
    ...performance.getEntriesByType('mark').map((m) => [m.name.replace('morvast-', ''), m.startTime]),
    ...performance.getEntriesByType('resource').filter((r) => r.name.endsWith('.wasm')).map((r) => ['wasm', r.responseEnd])])`);
  for (const f of frames)
    if (showsTitleBar(f.png, Registration))
      return { ms: f.at - origin, at: f.at, frames: frames.length, marks };
  throw new Error(`${url}: no registration screen in ${frames.length} frames`);
}

export const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
export const describe = (marks) => Object.entries(marks).map(([k, v]) => `${k} ${v.toFixed(0)}`).join(', ');
