// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the site's files as one set, named by the hash of the built files, so
// that the game starts without the network and a page never meets a script or
// a .wasm of another build. tools/web-offline.sh fills in the set: each file
// with its SHA-256.
'use strict';
const Version = '@VERSION@';
const Files = @FILES@;
const Folder = new URL('./', self.location).href;
// Named by the folder too: two copies of the site under one origin (a game and
// its beta) each keep their own set.
const Kept = `morvast ${Version} ${Folder}`;
// The card pictures are a file a language (cards-LANG.rcc), and a set keeps
// one: the language's whose pictures the page took last, else the one the
// first visit named in the worker's address.
const pictures = /^cards-([^/]+)\.rcc$/;
const firstLanguage = new URL(self.location).searchParams.get('language') || 'ru';

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');

// A new set is fetched whole and checked file by file against its hashes (a
// site replaced halfway through would mix two builds): a set that is not
// whole is not installed. What the page has fetched already is asked of the
// host again, and a host that answers "not modified" sends nothing: a first
// visit downloads each file once. It then waits until a
// page that has loaded all it needs lets it take over ('take'): the running
// game is never swapped, and the next start loads everything from the new set.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // A worker that changed alone names the set in use: what it holds is
    // this build's already, and a failed install must not delete it.
    const had = await caches.has(Kept);
    const cache = await caches.open(Kept);
    const language = await languageKept() ?? firstLanguage;
    const keeps = (file) => !pictures.test(file) || file === `cards-${language}.rcc`;
    // The page is asked for at the address a player opened it by (the folder,
    // mostly), which is the one the browser holds.
    const page = (await self.clients.matchAll({ type: 'window', includeUncontrolled: true }))
      .map((client) => new URL(client.url))
      .find((u) => u.origin + u.pathname === Folder || u.origin + u.pathname === new URL('index.html', Folder).href);
    try {
      await Promise.all(Object.entries(Files).filter(([file]) => keeps(file)).map(async ([file, sha256]) => {
        const url = new URL(file, Folder);
        const kept = had && await cache.match(url);
        if (kept && !kept.redirected)
          return;
        const from = file === 'index.html' && page ? new URL(page.pathname + page.search, Folder) : url;
        // A host that calls a changed file unchanged (the same date and size)
        // is asked once more, for the file itself.
        let response, body;
        for (const mode of ['no-cache', 'reload']) {
          response = await fetch(new Request(from, { cache: mode }));
          if (!response.ok)
            throw new Error(`${file}: ${response.status}`);
          body = await response.arrayBuffer();
          if (hex(await crypto.subtle.digest('SHA-256', body)) === sha256)
            break;
          if (mode === 'reload')
            throw new Error(`${file} is not of this build`);
        }
        // Kept as the file itself: a host that redirects index.html to the
        // folder gives a redirected response, which a browser refuses as the
        // answer to a page's load.
        const { status, statusText, headers } = response;
        await cache.put(url, new Response(body, { status, statusText, headers }));
      }));
    } catch (error) {
      if (!had)
        await caches.delete(Kept);
      throw error;
    }
  })());
});
self.addEventListener('message', (event) => {
  if (event.data === 'take')
    event.waitUntil(self.skipWaiting());
  else if (typeof event.data?.pictures === 'string') {
    // One after another, in the order the page said them: the language said
    // last is the one kept, however the fetches overlap.
    keeping = keeping.then(() => keepPictures(event.data.pictures)).catch(() => {}); // offline: kept as they are
    event.waitUntil(keeping);
  }
});
let keeping = Promise.resolve();
// In use: the first visit's page is served from now on too, and this
// folder's older sets go (an older build named its set 'morvast-' and a hash
// alone: it is this folder's when it holds this folder's files).
const ours = async (name) => name !== Kept && (name.endsWith(` ${Folder}`) ||
  (name.startsWith('morvast-') && (await (await caches.open(name)).keys()).some((r) => r.url.startsWith(Folder))));
const sweep = async (unlessNewer = false) => {
  const names = await caches.keys();
  if (unlessNewer && (self.registration.installing || self.registration.waiting))
    return;
  for (const name of names)
    if (await ours(name))
      await caches.delete(name);
};
// The language of the pictures that this folder's sets keep, the newest first.
const languageKept = async () => {
  for (const name of (await caches.keys()).reverse())
    if (name === Kept || name.endsWith(` ${Folder}`))
      for (const request of await (await caches.open(name)).keys()) {
        const file = request.url.startsWith(Folder) && decodeURIComponent(request.url.slice(Folder.length));
        if (file && pictures.test(file))
          return file.match(pictures)[1];
      }
  return undefined;
};
// The page says which language's pictures it took, once they are in (a
// language chosen since the set was made, or fetched before this worker
// served the page): the set keeps those, checked, in the other language's
// place. The page has just fetched them: they come from the browser's cache.
const keepPictures = async (language) => {
  const file = `cards-${language}.rcc`;
  if (!Object.hasOwn(Files, file) || !await caches.has(Kept))
    return;
  const cache = await caches.open(Kept);
  const url = new URL(file, Folder);
  if (!await cache.match(url)) {
    const response = await fetch(url);
    const body = await response.arrayBuffer();
    if (!response.ok || hex(await crypto.subtle.digest('SHA-256', body)) !== Files[file])
      return;
    const { status, statusText, headers } = response;
    await cache.put(url, new Response(body, { status, statusText, headers }));
  }
  for (const request of await cache.keys()) {
    const other = decodeURIComponent(request.url.slice(Folder.length));
    if (pictures.test(other) && other !== file)
      await cache.delete(request);
  }
};

self.addEventListener('activate', (event) => {
  event.waitUntil(sweep().then(() => self.clients.claim()));
});

// A file of the set comes from the set; anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || !event.request.url.startsWith(Folder))
    return;
  const path = decodeURIComponent(new URL(event.request.url).pathname.slice(new URL(Folder).pathname.length));
  const file = path === '' ? 'index.html' : path;
  if (!Object.hasOwn(Files, file))
    return;
  // Looked up, never opened: opening would make the set again, empty, where
  // a newer worker has just deleted it (a fetch that reached this worker as
  // the newer one took over).
  event.respondWith(caches.match(new URL(file, Folder), { cacheName: Kept })
    .then((kept) => kept || fetch(event.request)));
  // Each start sweeps again, while no newer worker is on its way (its set is
  // no older one): an older set that came back empty after the sweep on
  // taking over (seen in Chromium 150) goes at the next start.
  if (event.request.mode === 'navigate')
    event.waitUntil(sweep(true));
});
