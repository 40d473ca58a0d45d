// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A static server on 127.0.0.1 that a test can stop, start again on the same
// port, and point at another folder: the network gone and back, and a new
// version of the site at the same address. As hosts do, it compresses text
// and code with gzip for a browser that takes it, names each file's version
// (ETag, Last-Modified) and answers "not modified" to a browser that has it;
// it can redirect a path (`redirects`, path to location), miss a file
// (`missing`, a set of paths answered 404), answer a file with its folder's
// page (`pages`, a set of paths answered with index.html, as hosts of
// single-page apps do) and hold a file back (`held`, a set of paths answered
// only once `release(path)` is called). `answers` lists the
// status of each answer, and `sent` counts every byte written, headers too;
// `sentBy(time)` what had been sent by then (a time of Date.now()).
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.json': 'application/json',
  '.png': 'image/png', '.txt': 'text/plain; charset=utf-8', '.sav': 'application/octet-stream',
};

// What hosts compress: text and code; pictures are compressed already.
const compressed = new Set(['.html', '.js', '.mjs', '.wasm', '.webmanifest', '.json', '.txt', '.svg']);
export const gzip = (bytes) => gzipSync(bytes, { level: 9 });

// A file's bytes as sent, read and compressed once for each version of it.
const versions = new Map();
function version(file) {
  const { size, mtimeMs } = statSync(file);
  const tag = `"${size.toString(16)}-${Math.floor(mtimeMs).toString(16)}"`;
  let v = versions.get(file);
  if (!v || v.tag !== tag) {
    const raw = readFileSync(file);
    v = { tag, raw, modified: new Date(Math.floor(mtimeMs / 1000) * 1000).toUTCString(),
          gz: compressed.has(extname(file)) ? gzip(raw) : null };
    versions.set(file, v);
  }
  return v;
}

// routes: URL prefix ("/site/") to folder; the longest prefix wins.
export async function serve(routes) {
  let server = null, port = 0;
  const requests = [], answers = [];
  const redirects = {}, missing = new Set(), pages = new Set(), held = new Map();
  // What had been sent by when: [time, bytes] at each answer's end.
  let sent = 0, history = [];
  async function handle(req, res) {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    res.on('finish', () => {
      req.socket.countSent?.();
      answers.push({ path, status: res.statusCode });
    });
    requests.push(path);
    if (held.has(path))
      await held.get(path).promise;
    if (Object.hasOwn(redirects, path)) {
      res.writeHead(301, { Location: redirects[path], 'Cache-Control': 'no-cache' }).end();
      return;
    }
    if (missing.has(path)) {
      res.writeHead(404).end();
      return;
    }
    const prefix = Object.keys(routes).filter((p) => path.startsWith(p)).sort((a, b) => b.length - a.length)[0];
    if (prefix === undefined) {
      res.writeHead(404).end();
      return;
    }
    const root = routes[prefix];
    let file = normalize(join(root, pages.has(path) ? 'index.html' : path.slice(prefix.length)));
    if (!file.startsWith(normalize(root + sep)) && file !== normalize(root)) {
      res.writeHead(403).end();
      return;
    }
    let v;
    try {
      if (statSync(file).isDirectory())
        file = join(file, 'index.html');
      v = version(file);
    } catch {
      res.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache',
                      'ETag': v.tag, 'Last-Modified': v.modified };
    if (v.gz)
      headers.Vary = 'Accept-Encoding';
    const tags = req.headers['if-none-match'];
    if (tags ? tags.split(',').some((t) => t.trim().replace(/^W\//, '') === v.tag)
             : req.headers['if-modified-since'] === v.modified) {
      res.writeHead(304, headers).end();
      return;
    }
    const gzipped = v.gz && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    const body = gzipped ? v.gz : v.raw;
    if (gzipped)
      headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  }
  // Each connection's bytes as they go out: whatever the test reads is what
  // has been written so far.
  function count(socket) {
    let counted = 0;
    const add = () => {
      sent += socket.bytesWritten - counted;
      counted = socket.bytesWritten;
      history.push([Date.now(), sent]);
    };
    socket.countSent = add;
    socket.on('close', add);
  }
  async function start() {
    if (server)
      return;
    server = createServer((req, res) => { handle(req, res).catch(() => res.destroy()); });
    server.on('connection', count);
    // Connections are not kept, so that a stopped server is really gone.
    server.keepAliveTimeout = 1;
    await new Promise((resolve, reject) => {
      server.once('error', reject);
      server.listen(port, '127.0.0.1', resolve);
    });
    port = server.address().port;
  }
  async function stop() {
    if (!server)
      return;
    await new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
    server = null;
  }
  await start();
  const hold = (path) => {
    let release;
    const promise = new Promise((resolve) => { release = resolve; });
    held.set(path, { promise, release });
  };
  const release = (path) => {
    held.get(path)?.release();
    held.delete(path);
  };
  return { get port() { return port; }, url: (path) => `http://127.0.0.1:${port}${path}`, start, stop, routes, requests,
           answers, redirects, missing, pages, hold, release, get sent() { return sent; }, set sent(n) { sent = n; history = []; },
           sentBy: (time) => history.filter(([t]) => t <= time).at(-1)?.[1] ?? 0 };
}
