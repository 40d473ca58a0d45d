// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Firefox ESR under an X server (headless, it has no WebGL), driven
// through its own WebDriver BiDi endpoint over a WebSocket: Node's own where
// it has one (from Node 22), else Debian's node-ws (the Node of Debian 12 and
// 13 has none without a flag), found through NODE_PATH, which an ES module's
// import never searches.
import { spawn, spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { asJson, bounded, display, fromJson, keyActions, pointerActions, removeProfile, timeoutAfter, twoFrames,
         withCommon } from './common.mjs';

function webSocketPackage() {
  try {
    return createRequire(import.meta.url)('ws');
  } catch (e) {
    throw new Error(`Firefox is driven over a WebSocket: install Debian's node-ws and set NODE_PATH=/usr/share/nodejs (${e.message})`);
  }
}

// `accessibility`: Firefox tells the desktop's accessibility bus (AT-SPI, on
// the session's D-Bus) what it shows, as it does for a screen reader.
export async function launch({ width = 1000, height = 700, language = 'ru', accessibility = false } = {}) {
  const WebSocket = globalThis.WebSocket ?? webSocketPackage();
  const screen = await display();
  // With no window manager on its X server, Firefox's window is never the
  // active one, and an accessibility bus hears of no focus inside it.
  const manager = accessibility ? spawn('openbox', ['--sm-disable'], { stdio: 'ignore', env: { ...process.env, DISPLAY: screen.name } })
                                : null;
  const dir = mkdtempSync(join(tmpdir(), 'morvast-firefox.'));
  const downloadDir = join(dir, 'downloads');
  mkdirSync(downloadDir, { recursive: true });
  const prefs = {
    'browser.shell.checkDefaultBrowser': false, 'browser.startup.homepage_override.mstone': 'ignore',
    'datareporting.policy.dataSubmissionEnabled': false, 'toolkit.telemetry.reportingpolicy.firstRun': false,
    'browser.download.folderList': 2, 'browser.download.dir': downloadDir, 'browser.download.useDownloadDir': true,
    'browser.download.always_ask_before_handling_new_types': false, 'browser.download.panel.shown': true,
    'browser.aboutwelcome.enabled': false, 'app.update.disabledForTesting': true,
    'intl.accept_languages': language, 'intl.locale.requested': language,
  };
  writeFileSync(join(dir, 'user.js'),
                Object.entries(prefs).map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});`).join('\n'));
  const proc = spawn(process.env.FIREFOX || 'firefox-esr',
                     ['--no-remote', '--profile', dir, '--remote-debugging-port=0', '--width', String(width + 40),
                      '--height', String(height + 200), 'about:blank'],
                     { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, DISPLAY: screen.name, MOZ_CRASHREPORTER_DISABLE: '1',
                             ...(accessibility ? { GNOME_ACCESSIBILITY: '1' } : {}) } });
  let stderr = '';
  const exited = new Promise((resolve) => proc.on('exit', resolve));
  const address = await Promise.race([
    new Promise((resolve) => proc.stderr.on('data', (d) => {
      stderr = (stderr + d).slice(-20000);
      const m = stderr.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
      if (m)
        resolve(m[1]);
    })),
    exited.then((code) => { throw new Error(`Firefox ended with ${code}: ${stderr}`); }),
    timeoutAfter(60000, 'Firefox\'s BiDi endpoint'),
  ]);
  const socket = new WebSocket(`${address}/session`);
  await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = () => reject(new Error('BiDi socket')); });
  let next = 1;
  const waiting = new Map(), listeners = new Set();
  socket.onmessage = ({ data }) => {
    const m = JSON.parse(data);
    if (m.id && waiting.has(m.id)) {
      const { resolve, reject, method } = waiting.get(m.id);
      waiting.delete(m.id);
      if (m.type === 'error')
        reject(new Error(`${method}: ${m.error}: ${m.message}`));
      else
        resolve(m.result);
    } else if (m.type === 'event') {
      for (const l of [...listeners])
        l(m);
    }
  };
  // Every command has an answer within its bound, longer than any wait of
  // the flows' inside the page (at most two minutes).
  function send(method, params = {}) {
    const id = next++;
    return bounded(new Promise((resolve, reject) => {
      waiting.set(id, { resolve, reject, method });
      socket.send(JSON.stringify({ id, method, params }));
    }), 180000, `Firefox's ${method}${params.expression ? ` (${params.expression.slice(0, 80)})` : ''}`);
  }
  // Prompts are left open for the test's own answer.
  const { capabilities } = await send('session.new', { capabilities: { alwaysMatch: {
    unhandledPromptBehavior: { default: 'ignore' } } } });
  await send('session.subscribe', { events: ['browsingContext.userPromptOpened', 'log.entryAdded'] });
  let answer = () => true;
  const dialogs = [];
  listeners.add(async (m) => {
    if (m.method === 'browsingContext.userPromptOpened') {
      const { context, message, type } = m.params;
      dialogs.push({ type, message });
      await send('browsingContext.handleUserPrompt', { context, accept: answer({ type, message }) }).catch(() => {});
    }
  });
  const [first] = (await send('browsingContext.getTree', {})).contexts;
  let firstFree = true;

  async function openPage(url, { before = [], window = false } = {}) {
    const context = firstFree ? first.context
                              : (await send('browsingContext.create', { type: window ? 'window' : 'tab' })).context;
    firstFree = false;
    await send('browsingContext.setViewport', { context, viewport: { width, height } });
    for (const source of before)
      await send('script.addPreloadScript', { functionDeclaration: `() => { ${source}; }`, contexts: [context] });
    const page = withCommon({
      context, console: [],
      async go(to) { await send('browsingContext.navigate', { context, url: to, wait: 'complete' }); },
      async reload() { await send('browsingContext.reload', { context, wait: 'complete' }); },
      async eval(expression) {
        const r = await send('script.evaluate', { expression: asJson(expression), target: { context }, awaitPromise: true,
                                                  resultOwnership: 'none' });
        if (r.type === 'exception')
          throw new Error(`${expression.slice(0, 80)}: ${r.exceptionDetails.text}`);
        return fromJson(r.result.value, expression);
      },
      async screenshot() {
        await page.eval(twoFrames);
        const { data } = await send('browsingContext.captureScreenshot', { context });
        return Buffer.from(data, 'base64');
      },
      async key(key) {
        await send('input.performActions', { context, actions: keyActions(key) });
      },
      async click(x, y, pointerType = 'mouse') {
        await send('input.performActions', { context, actions: pointerActions(x, y, pointerType) });
        await send('input.releaseActions', { context });
      },
      tap(x, y) { return page.click(x, y, 'touch'); },
      async setFiles(id, paths) {
        const { result } = await send('script.evaluate', { expression: `document.getElementById(${JSON.stringify(id)})`,
                                                           target: { context }, awaitPromise: false, resultOwnership: 'root' });
        await send('input.setFiles', { context, element: { sharedId: result.sharedId }, files: paths });
      },
      async front() { await send('browsingContext.activate', { context }); },
      // A new tab leaves the browser's own focus in its address bar, where
      // WebDriver's input never moves it from: F6, as a player presses it,
      // puts it in the page.
      async focusPage() {
        if (!await page.eval('document.hasFocus()'))
          spawnSync('xdotool', ['key', 'F6'], { env: { ...process.env, DISPLAY: screen.name }, stdio: 'ignore', timeout: 10000 });
        await page.until('document.hasFocus()', 10000, 'the page to have the focus');
      },
      async close() { await send('browsingContext.close', { context, promptUnload: false }); },
    });
    listeners.add((m) => {
      if (m.method === 'log.entryAdded' && m.params.source?.context === context)
        page.console.push(m.params.text);
    });
    if (url)
      await page.go(url);
    return page;
  }
  async function close() {
    try { await Promise.race([send('browser.close'), timeoutAfter(10000, 'browser.close')]); } catch { /* gone */ }
    const t = setTimeout(() => proc.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(t);
    socket.close();
    manager?.kill();
    screen.stop();
    removeProfile(dir);
  }
  return {
    engine: 'firefox', openPage, close, dialogs, stderr: () => stderr, display: screen.name,
    version: async () => `Firefox ${capabilities.browserVersion}`,
    // Firefox 140 ESR (Debian 12's first) has no command for it: there the
    // folder its preferences name becomes a link to this one.
    async downloadTo(folder) {
      try {
        await send('browser.setDownloadBehavior', { downloadBehavior: { type: 'allowed', destinationFolder: folder } });
      } catch (e) {
        if (!/unknown command/.test(e.message))
          throw e;
        rmSync(downloadDir, { recursive: true, force: true });
        symlinkSync(folder, downloadDir);
      }
    },
    onDialog(fn) { answer = fn; },
    async setPermission(name, state, origin) {
      await send('permissions.setPermission', { descriptor: { name }, state, origin });
    },
  };
}
