// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push writes the whole save folder: it deletes from the store whatever
// this tab does not hold. Two tabs would undo each other's players, so only
// one tab at a time runs the game, the one that holds this lock; the lock
// goes with the tab. A tab takes it before it changes anything of the site
// (a newer version taken, the game loaded), so a refused tab changes nothing
// of the running one's.
const Name = 'morvast-save';

// Resolves to true once this tab holds the lock, to false in a browser
// without Web Locks; rejects where the browser refuses the lock outright (a
// sandboxed frame, a storage policy). While another tab holds it, `refused`
// is told, and this tab waits for it while it is in view: it starts by
// itself once the other tab has closed. Out of view it does not wait, so
// that a tab left behind never takes the game from a reloading one.
export function holdTheFolder(refused) {
  if (!navigator.locks)
    return Promise.resolve(false);
  return new Promise((resolve, reject) => {
    const hold = () => {
      resolve(true);
      return new Promise(() => {});
    };
    navigator.locks.request(Name, { ifAvailable: true }, (lock) => {
      if (lock)
        return hold();
      refused();
      waitInView(hold);
      return undefined;
    }).catch(reject);
  });
}

function waitInView(hold) {
  let waiting = null;
  const look = () => {
    const inView = document.visibilityState === 'visible';
    if (inView && !waiting) {
      waiting = new AbortController();
      navigator.locks.request(Name, { signal: waiting.signal }, () => {
        document.removeEventListener('visibilitychange', look);
        return hold();
      }).catch(() => {}); // no longer waited for
    } else if (!inView && waiting) {
      waiting.abort();
      waiting = null;
    }
  };
  document.addEventListener('visibilitychange', look);
  look();
}
