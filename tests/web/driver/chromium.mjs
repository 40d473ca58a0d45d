// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven through the DevTools protocol over a
// pipe (Chromium's --remote-debugging-pipe): no package beyond Node itself.
// The protocol's own commands stay open to the tests (send, event), for what
// only Chromium offers.
import { spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { bounded, removeProfile, withCommon } from './common.mjs';

export async function launch({ width = 1000, height = 700, profile, language = 'ru' } = {}) {
  const own = !profile;
  const dir = profile || mkdtempSync(join(tmpdir(), 'morvast-chromium.'));
  const args = [
    '--headless=new', '--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader',
    '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic', '--disable-features=Translate',
    '--remote-debugging-pipe', `--lang=${language}`, `--accept-lang=${language}`, `--user-data-dir=${dir}`, `--window-size=${width},${height}`, 'about:blank',
  ];
  const proc = spawn(process.env.CHROMIUM || 'chromium', args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let stderr = '';
  proc.stderr.on('data', (d) => { stderr = (stderr + d).slice(-20000); });
  const toBrowser = proc.stdio[3], fromBrowser = proc.stdio[4];
  let next = 1, buffer = '';
  const waiting = new Map();
  const listeners = new Set();
  fromBrowser.on('data', (chunk) => {
    buffer += chunk.toString('utf8');
    let end;
    while ((end = buffer.indexOf('\0')) >= 0) {
      const message = JSON.parse(buffer.slice(0, end));
      buffer = buffer.slice(end + 1);
      if (message.id && waiting.has(message.id)) {
        const { resolve, reject, method } = waiting.get(message.id);
        waiting.delete(message.id);
        if (message.error)
          reject(new Error(`${method}: ${message.error.message}`));
        else
          resolve(message.result);
      } else {
        for (const l of [...listeners])
          l(message);
      }
    }
  });
  const exited = new Promise((resolve) => proc.on('exit', resolve));
  // Every command has an answer within its bound, longer than any wait of
  // the flows' inside the page (at most two minutes).
  function send(method, params = {}, sessionId) {
    const id = next++;
    const message = { id, method, params };
    if (sessionId)
      message.sessionId = sessionId;
    return bounded(new Promise((resolve, reject) => {
      waiting.set(id, { resolve, reject, method });
      toBrowser.write(JSON.stringify(message) + '\0');
    }), 180000, `Chromium's ${method}${params.expression ? ` (${params.expression.slice(0, 80)})` : ''}`);
  }
  // The first event that matches, within the time given.
  function event(method, { sessionId, where = () => true, timeout = 30000 } = {}) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => { listeners.delete(l); reject(new Error(`no ${method} in ${timeout} ms`)); }, timeout);
      const l = (m) => {
        if (m.method === method && (!sessionId || m.sessionId === sessionId) && where(m.params)) {
          clearTimeout(timer);
          listeners.delete(l);
          resolve(m.params);
        }
      };
      listeners.add(l);
    });
  }
  function on(l) { listeners.add(l); return () => listeners.delete(l); }

  let answer = () => true;
  const dialogs = [];
  on(async (m) => {
    if (m.method === 'Page.javascriptDialogOpening') {
      const { type, message } = m.params;
      dialogs.push({ type, message });
      await send('Page.handleJavaScriptDialog', { accept: answer({ type, message }) }, m.sessionId).catch(() => {});
    }
  });

  // `before`: scripts run in each document before the page's own; `window`:
  // in a window of its own, in view beside the others, not a tab behind them.
  async function openPage(url, { before = [], window = false } = {}) {
    const { targetId } = await send('Target.createTarget', { url: 'about:blank', newWindow: window });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    const page = makePage({ send, event, on }, sessionId, targetId);
    await send('Page.enable', {}, sessionId);
    await send('Runtime.enable', {}, sessionId);
    for (const source of before)
      await send('Page.addScriptToEvaluateOnNewDocument', { source }, sessionId);
    if (url)
      await page.go(url);
    return page;
  }
  async function close() {
    try { await send('Browser.close'); } catch { /* already gone */ }
    const t = setTimeout(() => proc.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(t);
    if (own)
      removeProfile(dir);
  }
  return {
    engine: 'chromium', send, event, on, openPage, close, dialogs, stderr: () => stderr, profile: dir,
    version: async () => (await send('Browser.getVersion')).product,
    onDialog(fn) { answer = fn; },
    async setPermission(name, setting, origin) {
      await send('Browser.setPermission', { permission: { name }, setting, origin });
    },
    // Downloads go to `dir`, each named as the page names it.
    async downloadTo(dir) {
      await send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir, eventsEnabled: true });
    },
  };
}

function makePage({ send, event, on }, sessionId, targetId) {
  const s = (method, params) => send(method, params, sessionId);
  const page = withCommon({
    sessionId, targetId, send: s,
    event: (method, options = {}) => event(method, { ...options, sessionId }),
    console: [],
    async go(url) {
      const loaded = page.event('Page.loadEventFired');
      await s('Page.navigate', { url });
      await loaded;
    },
    async reload() {
      const loaded = page.event('Page.loadEventFired');
      await s('Page.reload', {});
      await loaded;
    },
    async eval(expression) {
      const r = await s('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
      if (r.exceptionDetails)
        throw new Error(`${expression.slice(0, 80)}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
      return r.result.value;
    },
    async screenshot() {
      const { data } = await s('Page.captureScreenshot', { format: 'png' });
      return Buffer.from(data, 'base64');
    },
    async key(key, { code, keyCode, text } = {}) {
      const named = { Enter: [13, '\r'], Tab: [9, '\t'], ArrowDown: [40], ArrowUp: [38], Escape: [27], Space: [32, ' '], F1: [112] };
      const [vk, t] = named[key] || [key.toUpperCase().charCodeAt(0), key];
      const k = key === 'Space' ? ' ' : key;
      const base = { key: k, code: code || (named[key] ? (key === 'Space' ? 'Space' : key) : ''),
                     windowsVirtualKeyCode: keyCode || vk, nativeVirtualKeyCode: keyCode || vk };
      const typed = text ?? t;
      await s('Input.dispatchKeyEvent', { type: typed ? 'keyDown' : 'rawKeyDown', ...base, ...(typed ? { text: typed } : {}) });
      await s('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
    },
    async click(x, y) {
      for (const type of ['mousePressed', 'mouseReleased'])
        await s('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    },
    async tap(x, y) {
      await s('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
      await s('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    },
    async setFiles(id, files) {
      const { result } = await s('Runtime.evaluate', { expression: `document.getElementById(${JSON.stringify(id)})` });
      await s('DOM.setFileInputFiles', { files, objectId: result.objectId });
    },
    front: () => s('Page.bringToFront'),
    close: () => send('Target.closeTarget', { targetId }),
  });
  on((m) => {
    if (m.sessionId === sessionId && m.method === 'Runtime.consoleAPICalled')
      page.console.push(m.params.args.map((a) => a.value ?? a.description).join(' '));
  });
  return page;
}
