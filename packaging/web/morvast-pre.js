// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs inside the game's module, before the game starts. The save folder is
// the browser's own storage for this site (IndexedDB), mounted at /save and
// loaded before the registration screen lists the players; every save pushes
// it back. The page around the game (index.html, page/main.js) has taken the
// one-tab lock before it loaded the game; it hears what happens here through
// the members of window.morvastPage, and the game calls Module.morvast.

(function () {
    var page = window.morvastPage;
    // The store is behind from a save until a push of it has succeeded: a
    // failed push is tried again, after longer and longer pauses.
    var behind = false, pushing = false, again = false, failures = 0, retry = null;
    var waiters = [], saves = 0;
    var Pauses = [1, 2, 4, 8, 15, 30]; // seconds; the last one repeats
    var Folder = '/save';
    var Silence = 20; // seconds

    // The sync in progress, which every failure of IDBFS's own connection
    // ends: IDBFS itself loses most of them. A failed request's error reaches
    // its handlers as `undefined` (they read `this.error` from an arrow
    // function), so a failed read goes on as if it had listed nothing and
    // throws inside IndexedDB's handler, and a failed write is reported as a
    // success without the file (a full quota); an abort as a transaction
    // commits never calls back at all. Here every request that fails aborts
    // its transaction before IDBFS's handlers hear of it, and every abort, and
    // every transaction that cannot be had, ends the sync with the browser's
    // own reason.
    var current = null;
    var reason = function (e) {
        if (!e)
            return 'AbortError';
        return e.name || e.message ? [e.name, e.message].filter(Boolean).join(': ') : String(e);
    };
    var ours = function (db) { return !!IDBFS && db === IDBFS.dbs[Folder]; };
    var transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (stores, mode, options) {
        if (!ours(this))
            return transaction.apply(this, arguments);
        var sync = current, tx;
        try {
            // A completed write is on the disk, not only in the browser's
            // buffers, where the browser can promise that (Chromium and
            // Firefox default to "relaxed" and may lose the last commit in a
            // power cut).
            tx = mode === 'readwrite'
                ? transaction.call(this, stores, mode, Object.assign({ durability: 'strict' }, options))
                : transaction.apply(this, arguments);
        } catch (e) {
            // A connection the browser has closed: IDBFS calls this outside
            // any guard of its own.
            if (sync)
                sync.fail(e);
            throw e;
        }
        var failed = null;
        tx.addEventListener('error', function (e) {
            // The first error is the reason: the requests that the abort
            // below ends all fail after it with an AbortError.
            failed = failed || e.target.error;
            e.stopImmediatePropagation();
            try {
                tx.abort();
            } catch (alreadyEnding) {
                // aborting already
            }
        }, true);
        tx.addEventListener('abort', function () {
            if (sync)
                sync.fail(failed || tx.error);
        });
        return tx;
    };
    // The connection as IDBFS opens it, watched: a failed open names its
    // reason, and a connection the browser closes (Safari does for pages left
    // in the background, Chromium on storage errors) is dropped, so that the
    // next sync opens a fresh one. (IDBFS is there from the module's run on,
    // not yet as this file runs.)
    function watchConnections() {
        var indexedDBOf = IDBFS.indexedDB;
        IDBFS.indexedDB = function () {
            var factory = indexedDBOf();
            return {
                open: function (name, version) {
                    var sync = current;
                    var request = factory.open(name, version);
                    request.addEventListener('error', function () {
                        if (sync)
                            sync.fail(request.error);
                    });
                    request.addEventListener('success', function () {
                        var db = request.result;
                        db.addEventListener('close', function () { forget(db); });
                        db.addEventListener('versionchange', function () { forget(db); });
                    });
                    return request;
                },
            };
        };
    }
    function forget(db) {
        if (IDBFS.dbs[Folder] === db)
            delete IDBFS.dbs[Folder];
        try {
            db.close();
        } catch (closed) {
            // closed already
        }
    }

    // One sync of the folder with the store (a load when `populate`, else a
    // push), which calls `then` once, with the reason it failed or null.
    function sync(populate, then) {
        var first = null, ended = false;
        // A storage that never answers (an open that never ends) fails the
        // sync too: nothing waits on it for good.
        var silence = setTimeout(function () {
            me.fail(new DOMException(page.tr('хранилище браузера не ответило за %1 с', Silence), 'TimeoutError'));
        }, Silence * 1000);
        var end = function (why) {
            if (ended)
                return;
            ended = true;
            clearTimeout(silence);
            if (current === me)
                current = null;
            then(why);
        };
        var me = {
            fail: function (e) {
                first = first || reason(e);
                end(first);
            },
        };
        current = me;
        try {
            IDBFS.syncfs(FS.lookupPath(Folder).node.mount, populate, function (err) {
                end(first || (err ? reason(err) : null));
            });
        } catch (e) {
            me.fail(e);
        }
    }
    // Before a retry: whatever went wrong, the next try opens the storage
    // afresh, since IDBFS would keep a connection that the browser closed.
    function dropConnection() {
        var db = IDBFS.dbs[Folder];
        if (db)
            forget(db);
    }

    // The game's main has returned with its first screen built, which the
    // browser's next frame paints.
    Module.postRun = Module.postRun || [];
    Module.postRun.push(function () { page.running(); });

    Module.preRun = Module.preRun || [];
    Module.preRun.push(function () {
        performance.mark('morvast-prerun');
        // The game speaks the page's language (Emscripten's own LANG holds
        // only the browser's first).
        ENV.LANGUAGE = page.language;
        watchConnections();
        FS.mkdir(Folder);
        FS.mount(IDBFS, {}, Folder);
        addRunDependency('morvast-save');
        sync(true, function (err) {
            performance.mark('morvast-loaded');
            // Started without its players, the game's next save would delete
            // them from the store: it does not start.
            if (err) {
                dropConnection();
                page.storageFailed(err);
                return;
            }
            page.ready(Module);
            removeRunDependency('morvast-save');
        });
    });

    function push() {
        clearTimeout(retry);
        retry = null;
        pushing = true;
        again = false;
        sync(false, function (err) {
            pushing = false;
            if (again) {
                push();
            } else if (err) {
                dropConnection();
                var pause = Pauses[Math.min(failures, Pauses.length - 1)];
                ++failures;
                page.pushFailed(err);
                retry = setTimeout(push, pause * 1000);
                var w = waiters;
                waiters = [];
                w.forEach(function (f) { f.reject(err); });
            } else {
                behind = false;
                if (failures)
                    page.pushRecovered();
                failures = 0;
                page.saved();
                var done = waiters;
                waiters = [];
                done.forEach(function (f) { f.resolve(); });
            }
        });
    }
    // Now, where a retry waits: the page is going, or may be discarded
    // without another word (phones do so to tabs in the background).
    function pushNow() {
        if (behind && !pushing)
            push();
    }
    window.addEventListener('pagehide', pushNow);
    document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'hidden')
            pushNow();
    });

    // Closing the tab while the store is behind could lose a save: the browser asks.
    window.addEventListener('beforeunload', function (e) {
        if (behind) {
            e.preventDefault();
            e.returnValue = '';
        }
    });

    Module.morvast = Object.freeze({
        // After each save: the push starts at once (a pending retry with it);
        // one more follows if a save came while it ran.
        saved: function () {
            behind = true;
            if (pushing)
                again = true;
            else
                push();
            if (++saves === 1)
                page.firstSave();
        },
        behind: function () { return behind; },
        // Resolves once everything saved so far is in the store; rejects
        // with the reason when the next push fails (the retries go on).
        stored: function () {
            return new Promise(function (resolve, reject) {
                if (behind)
                    waiters.push({ resolve: resolve, reject: reject });
                else
                    resolve();
            });
        },
        // What a screen reader finds in the game's windows, and what the game says of a change.
        described: function (description) { page.described(description); },
        said: function (text) { page.said(text); },
        failing: function () { page.failing(); },
        ended: function () { page.ended(); },
    });
})();
