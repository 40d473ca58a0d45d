// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card pictures: one file of the site for each language (some pictures
// carry words), fetched once the first screen is up, so that the first screen
// waits for nothing it does not show. The game takes the file only if it is
// its own build's and language's (it knows the file's hash);
// until then each picture's place says that it is coming. A fetch that fails
// is tried again, with growing pauses and at once when the browser is back
// online, and the strip says so on a line of its own; the tries end with the
// game.
import { line } from './notes.js';
import { code, tr } from './texts.js';

// Until the pause is over, the browser is back online, or the game has ended.
const sleep = (ms, ended) => new Promise((resolve) => {
  const done = () => {
    clearTimeout(timer);
    removeEventListener('online', done);
    ended.removeEventListener('abort', done);
    resolve();
  };
  const timer = setTimeout(done, ms);
  addEventListener('online', done);
  ended.addEventListener('abort', done);
});

// The bytes go through memory of the game's own, never its stack.
function hand(module, bytes) {
  const at = module._malloc(Math.max(bytes.length, 1));
  try {
    module.writeArrayToMemory(bytes, at);
    return module.ccall('morvast_pictures', 'number', ['number', 'number'], [at, bytes.length]) === 1;
  } finally {
    module._free(at);
  }
}

// Resolves once the game has its pictures (true), or has ended without them
// (false) as `ended` (an AbortSignal) says.
export async function fetchPictures(module, ended) {
  // Revalidated where the browser holds a copy: the service worker's set
  // answers first where there is one.
  let cache = 'no-cache';
  try {
    for (let pause = 2000; !ended.aborted; pause = Math.min(pause * 2, 60000)) {
      let why;
      try {
        const response = await fetch(`cards-${code}.rcc`, { cache, signal: ended });
        if (!response.ok)
          throw new Error(tr('сайт ответил ошибкой %1', response.status));
        const bytes = new Uint8Array(await response.arrayBuffer());
        if (ended.aborted)
          break;
        if (hand(module, bytes))
          return true;
        // Another build's file: past every cache, the host's own.
        cache = 'reload';
        why = tr('с сайта пришли картинки другой версии игры. Если так и останется, откройте игру заново');
      } catch (e) {
        if (ended.aborted)
          break;
        why = e instanceof TypeError ? tr('нет связи с сайтом') : e.message;
      }
      line('pictures', tr('Картинки карт ещё не загружены: %1. Новая попытка через %2 с.', why, Math.round(pause / 1000)));
      await sleep(pause, ended);
    }
    return false;
  } finally {
    line('pictures', '');
  }
}
