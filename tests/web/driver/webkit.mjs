// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK, Safari's engine, in Debian's MiniBrowser under an X server (it
// has no headless mode), driven through WebKitWebDriver's W3C WebDriver over
// HTTP with Node's fetch. Its storage lives for one session only.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { asJson, display, fromJson, keyActions, pageShows, pointerActions, removeProfile, timeoutAfter, twoFrames,
         withCommon } from './common.mjs';

const freePort = () => new Promise((resolve) => {
  const s = createServer().listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
});

// A session that does not run its first script in time (once in twenty
// starts on two busy cores, just after the browser before it had ended) is
// started again: nothing of a flow has happened in it yet.
export async function launch(options) {
  for (let tries = 1; ; ++tries) {
    try {
      return await launchOnce(options);
    } catch (e) {
      if (!e.restart || tries === 3)
        throw e;
      console.log(`web: ${e.message}; WebKit is started again`);
    }
  }
}

async function launchOnce({ width = 1000, height = 700, language = 'ru' } = {}) {
  const screen = await display();
  const port = await freePort();
  // A home of its own. MiniBrowser saves a download, unasked, in the
  // desktop's download folder, here a link that downloadTo points.
  const home = mkdtempSync(join(tmpdir(), 'morvast-webkit.'));
  mkdirSync(join(home, '.config'));
  writeFileSync(join(home, '.config', 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  mkdirSync(join(home, 'downloads'));
  symlinkSync(join(home, 'downloads'), join(home, 'Downloads'));
  const env = { ...process.env, DISPLAY: screen.name, HOME: home, XDG_CONFIG_HOME: join(home, '.config'),
                XDG_CACHE_HOME: join(home, '.cache'), XDG_DATA_HOME: join(home, '.local', 'share'),
                // WebKitGTK takes the page's languages from the process's.
                LANGUAGE: language };
  const proc = spawn(process.env.WEBKIT_DRIVER || 'WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
                     { stdio: ['ignore', 'ignore', 'pipe'], env });
  let stderr = '';
  proc.stderr.on('data', (d) => { stderr = (stderr + d).slice(-20000); });
  const exited = new Promise((resolve) => proc.on('exit', resolve));
  const base = `http://127.0.0.1:${port}`;
  async function http(method, path, body, timeout = 60000) {
    const r = await Promise.race([
      fetch(base + path, { method, headers: { 'Content-Type': 'application/json' },
                           body: body === undefined ? undefined : JSON.stringify(body) }),
      timeoutAfter(timeout, `WebDriver ${method} ${path}`)]);
    const { value } = await r.json();
    if (value && value.error) {
      const e = new Error(`${method} ${path}: ${value.error}: ${value.message}`);
      e.code = value.error;
      throw e;
    }
    return value;
  }
  for (let i = 0; ; ++i) {
    try { await http('GET', '/status', undefined, 2000); break; } catch (e) {
      if (i > 100)
        throw new Error(`WebKitWebDriver did not start: ${e.message} ${stderr}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  // Without a display this hangs with no error, hence the timeout.
  const session = await http('POST', '/session', { capabilities: { alwaysMatch: {
    browserName: 'MiniBrowser', unhandledPromptBehavior: 'ignore', 'webkitgtk:browserOptions': {
      args: ['--automation', '--features=+StorageAPI,+StorageAPIEstimate'] } } } }, 60000);
  const s = `/session/${session.sessionId}`;
  async function close() {
    try { await http('DELETE', s, undefined, 10000); } catch { /* gone */ }
    proc.kill();
    const t = setTimeout(() => proc.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(t);
    screen.stop();
    // Its processes may still be writing their caches as they end.
    removeProfile(home);
  }
  await http('POST', `${s}/timeouts`, { script: 20000, pageLoad: 120000 });
  try {
    await http('POST', `${s}/execute/sync`, { script: 'return 1', args: [] }, 30000);
  } catch (e) {
    await close();
    throw Object.assign(new Error(`WebKit's first script: ${e.message}`), { restart: true });
  }
  let answer = () => true, evals = 0;
  const dialogs = [];
  let current = await http('GET', `${s}/window`);
  // A window that a page may take: the first, and the last one closed, since
  // closing the last window ends the session.
  let free = current;

  // A command in a page's window; a prompt that stands in its way gets the
  // test's answer first.
  async function answerPrompt() {
    let message;
    try { message = await http('GET', `${s}/alert/text`, undefined, 10000); } catch { return false; }
    dialogs.push({ type: 'dialog', message });
    await http('POST', `${s}/alert/${answer({ message }) ? 'accept' : 'dismiss'}`, {}, 10000);
    return true;
  }
  // A script sent just as the page opens a prompt (a confirm of an upload,
  // say) is never failed as "unexpected alert open": WebKitWebDriver leaves
  // it waiting behind the prompt, which blocks the page, for good. The
  // window is narrow, but a loaded machine widens it (site.mjs hung so on two
  // busy cores). WebKitWebDriver still answers the prompt's own commands
  // meanwhile: a script not answered within a second looks for a prompt and
  // answers it, after which the script runs and answers. Every command has a
  // bound, a navigation's the page load's, and one that passes it says what
  // the page showed.
  const Bound = 60000, Navigation = 150000;
  async function describe() {
    try {
      return await http('POST', `${s}/execute/sync`, { script: `return [location.href, ${pageShows}].filter((t) => t).join(' | ')`, args: [] }, 10000);
    } catch {
      return 'the page does not answer';
    }
  }
  async function send(method, path, body) {
    const navigation = /\/(url|refresh)$/.test(path), bound = navigation ? Navigation : Bound;
    const script = path === '/execute/sync';
    const end = Date.now() + bound;
    const answered = http(method, `${s}${path}`, body, bound + 5000).then((value) => ({ value }), (error) => ({ error }));
    // Any other command is waited for alone: a navigation's one prompt, before
    // leaving, fails it with "unexpected alert open" (command, below).
    if (!script) {
      const r = await answered;
      if (r.error?.message?.startsWith('WebDriver '))
        throw new Error(`${r.error.message}; the page showed: ${await describe()}`);
      if (r.error)
        throw r.error;
      return r.value;
    }
    for (;;) {
      let timer;
      const r = await Promise.race([answered, new Promise((resolve) => { timer = setTimeout(resolve, 1000); })]);
      clearTimeout(timer);
      if (r) {
        if (r.error)
          throw r.error;
        return r.value;
      }
      if (Date.now() > end) {
        const what = body?.script ? ` (${body.script.slice(0, 120).replace(/\s+/g, ' ')})` : '';
        throw new Error(`WebDriver ${method} ${path}${what}: no answer in ${bound} ms; the page showed: ${await describe()}`);
      }
      await answerPrompt();
    }
  }
  // A script that WebKitWebDriver fails with no reason of the page's ("Could
  // not parse script result", once in CI just after a reload) is sent once
  // more if the page still answers; the scripts below may run twice.
  async function command(handle, method, path, body) {
    if (current !== handle) {
      await send('POST', '/window', { handle });
      current = handle;
    }
    for (let again = 1; ; ) {
      try {
        return await send(method, path, body);
      } catch (e) {
        if (e.code === 'unexpected alert open') {
          await answerPrompt();
          continue;
        }
        if (e.code !== 'unknown error' || path !== '/execute/sync')
          throw e;
        const what = `${e.message} (${body.script.slice(0, 120).replace(/\s+/g, ' ')}); the page showed: ${await describe()}`;
        if (again-- === 0)
          throw new Error(what);
        console.log(`web: ${what}; sent again`);
      }
    }
  }

  async function openPage(url, { before = [] } = {}) {
    if (before.length)
      throw new Error('WebKit\'s WebDriver runs no script before the page\'s own');
    // A window of its own: a tab behind another draws no frames.
    const handle = free || (await http('POST', `${s}/window/new`, { type: 'window' })).handle;
    free = null;
    const c = (method, path, body) => command(handle, method, path, body);
    const done = [];
    // The window around a viewport of the size asked for.
    const inner = await c('POST', '/execute/sync', { script: 'return [outerWidth - innerWidth, outerHeight - innerHeight]', args: [] });
    await c('POST', '/window/rect', { width: width + inner[0], height: height + inner[1] });
    const page = withCommon({
      handle, console: [],
      async go(to) { await c('POST', '/url', { url: to }); },
      async reload() { await c('POST', '/refresh', {}); },
      // Every script runs to its end at once, never waiting inside the page:
      // a prompt that the page opened while an asynchronous script waited
      // ended it with no value, or left WebKitWebDriver never answering at
      // all. One script starts the expression; others read its value once it
      // is there. A prompt in the way of either is answered first (command).
      async eval(expression) {
        // Each script may run twice (command): the expression starts once in
        // a page, and a value read is deleted by the next eval's start.
        const key = JSON.stringify(`e${++evals}`), read = JSON.stringify(done.splice(0));
        await c('POST', '/execute/sync', { script: `const all = (window.__morvastEvals ||= {});
          for (const k of ${read}) delete all[k];
          if (!(${key} in all)) {
            all[${key}] = null;
            ${asJson(expression)}.then((r) => { if (window.__morvastEvals) window.__morvastEvals[${key}] = r; });
          }
          return 0;`, args: [] });
        for (;;) {
          const r = await c('POST', '/execute/sync', { script: `const r = (window.__morvastEvals || {})[${key}];
            return r === undefined ? '{}' : r;`, args: [] });
          // Gone with its page: as a script that a new page cut short.
          if (r !== null) {
            done.push(JSON.parse(key));
            return fromJson(r, expression);
          }
          await new Promise((resolve) => setTimeout(resolve, 10));
        }
      },
      async screenshot() {
        await page.eval(twoFrames);
        return Buffer.from(await c('GET', '/screenshot'), 'base64');
      },
      async key(key) {
        await c('POST', '/actions', { actions: keyActions(key) });
      },
      async click(x, y, pointerType = 'mouse') {
        await c('POST', '/actions', { actions: pointerActions(x, y, pointerType) });
        await c('DELETE', '/actions');
      },
      tap(x, y) { return page.click(x, y, 'touch'); },
      // Checked from here, a short script at a time, so that a prompt that
      // opens meanwhile is seen at once.
      async until(expression, timeout = 60000, what = expression) {
        const end = Date.now() + timeout;
        while (!await page.eval(`(async () => { try { return !!(await (${expression})); } catch (e) { return false; } })()`)) {
          if (Date.now() > end)
            throw new Error(`waited ${timeout} ms for ${what}`);
          await new Promise((r) => setTimeout(r, 50));
        }
      },
      async setFiles(id, paths) {
        const element = await c('POST', '/element', { using: 'css selector', value: `#${id}` });
        await c('POST', `/element/${Object.values(element)[0]}/value`, { text: paths.join('\n') });
      },
      async front() { await c('POST', '/window', { handle }); },
      async close() {
        if ((await c('GET', '/window/handles')).length === 1) {
          await c('POST', '/url', { url: 'about:blank' });
          free = handle;
        } else {
          await c('DELETE', '/window');
          current = null;
        }
      },
    });
    if (url)
      await page.go(url);
    return page;
  }
  return {
    engine: 'webkit', openPage, close, dialogs, stderr: () => stderr,
    version: async () => `WebKitGTK ${session.capabilities.browserVersion}`,
    onDialog(fn) { answer = fn; },
    async downloadTo(folder) {
      rmSync(join(home, 'Downloads'));
      symlinkSync(folder, join(home, 'Downloads'));
    },
  };
}
