// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A static server on 127.0.0.1 that a test can stop, start again on the same
// port, and point at another folder: the network gone and back, and a new
// version of the site at the same address. As hosts do, it can redirect a
// path (`redirects`, path to location) and miss a file (`missing`, a set of
// paths answered 404).
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.json': 'application/json',
  '.png': 'image/png', '.txt': 'text/plain; charset=utf-8', '.sav': 'application/octet-stream',
};

// routes: URL prefix ("/site/") to folder; the longest prefix wins.
export async function serve(routes) {
  let server = null, port = 0;
  const requests = [];
  const redirects = {}, missing = new Set();
  function handle(req, res) {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    requests.push(path);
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
    let file = normalize(join(root, path.slice(prefix.length)));
    if (!file.startsWith(normalize(root + sep)) && file !== normalize(root)) {
      res.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory())
        file = join(file, 'index.html');
      const size = statSync(file).size;
      res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Content-Length': size,
                           'Cache-Control': 'no-cache' });
      createReadStream(file).pipe(res);
    } catch {
      res.writeHead(404).end();
    }
  }
  async function start() {
    if (server)
      return;
    server = createServer(handle);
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
  return { get port() { return port; }, url: (path) => `http://127.0.0.1:${port}${path}`, start, stop, routes, requests,
           redirects, missing };
}
