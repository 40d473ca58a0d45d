// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs inside the game's module, before the game starts. The save folder is
// the browser's own storage for this site (IndexedDB), mounted at /save and
// loaded before the registration screen lists the players; every save pushes
// it back. The page around the game (index.html) hears what happens through
// window.morvastPage.

(function () {
    var page = function () { return window.morvastPage || {}; };
    var say = function (what, arg) { if (page()[what]) page()[what](arg); };
    // The store is behind from a save until a push of it has succeeded: a
    // failed push is tried again, after longer and longer pauses.
    var behind = false, pushing = false, again = false, failures = 0, retry = null;
    var waiters = [], saves = 0;
    var Pauses = [1, 2, 4, 8, 15, 30]; // seconds; the last one repeats

    // A completed transaction is on the disk, not only in the browser's
    // buffers, where the browser can promise that (Chromium and Firefox
    // default to "relaxed" and may lose the last commit in a power cut).
    //
    // A write that fails is never reported by Emscripten's IDBFS: its error
    // handler loses the error and keeps the transaction from aborting, so the
    // push calls back as a success without the file (a full quota), and a
    // transaction that aborts as it commits never calls back at all. Here a
    // failed write aborts the whole push, and an abort ends it as failed.
    var transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (stores, mode, options) {
        if (this.name !== '/save' || mode !== 'readwrite')
            return transaction.apply(this, arguments);
        var tx = transaction.call(this, stores, mode, Object.assign({ durability: 'strict' }, options));
        var failed = null;
        tx.addEventListener('error', function (e) {
            // The first error is the reason: the requests that the abort
            // below ends all fail after it with an AbortError.
            failed = failed || e.target.error;
            // Before IDBFS's handlers, which would keep the transaction going.
            e.stopImmediatePropagation();
            try {
                tx.abort();
            } catch (alreadyEnding) {
                // aborting already
            }
        }, true);
        tx.addEventListener('abort', function () {
            var error = failed || tx.error;
            if (aborted)
                aborted(error ? [error.name, error.message].filter(Boolean).join(': ') : 'AbortError');
        });
        return tx;
    };
    var aborted = null;

    // A push writes the whole folder: it deletes from the store whatever this
    // tab does not hold. Two tabs would undo each other's players, so only one
    // tab at a time runs the game; the lock goes with the tab.
    function holdTheFolder(then) {
        if (!navigator.locks) {
            // A browser without Web Locks: the game runs, and the player hears
            // what a second tab would do.
            say('noLock');
            then();
            return;
        }
        navigator.locks.request('morvast-save', { ifAvailable: true }, function (lock) {
            if (!lock) {
                say('secondTab');
                return undefined;
            }
            then();
            return new Promise(function () {});
        }).catch(function (err) {
            // Refused outright (a sandboxed frame, a storage policy): without the
            // lock a second tab could undo this one's saves, so nothing starts.
            say('lockFailed', String(err));
        });
    }

    // The game's main has returned with its first screen built, which the
    // browser's next frame paints.
    Module.postRun = Module.postRun || [];
    Module.postRun.push(function () { say('running'); });

    Module.preRun = Module.preRun || [];
    Module.preRun.push(function () {
        performance.mark('morvast-prerun');
        FS.mkdir('/save');
        FS.mount(IDBFS, {}, '/save');
        addRunDependency('morvast-save');
        holdTheFolder(function () {
            performance.mark('morvast-locked');
            sync(true, function (err) {
                performance.mark('morvast-loaded');
                // Started without its players, the game's next save would
                // delete them from the store: it does not start.
                if (err) {
                    say('storageFailed', String(err));
                    return;
                }
                say('ready', Module);
                removeRunDependency('morvast-save');
            });
        });
    });

    // One sync of the folder with the store (a load when `populate`, else a
    // push), which calls `then` once, with the error or null. Both write
    // through read-write transactions; after one aborts IDBFS never calls
    // back, so the abort ends the sync here.
    function sync(populate, then) {
        var ended = false;
        var end = function (err) {
            if (ended)
                return;
            ended = true;
            aborted = null;
            then(err);
        };
        aborted = function (why) {
            FS.syncFSRequests = Math.max(0, FS.syncFSRequests - 1);
            end(why);
        };
        FS.syncfs(populate, end);
    }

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
                var pause = Pauses[Math.min(failures, Pauses.length - 1)];
                ++failures;
                say('pushFailed', String(err));
                retry = setTimeout(push, pause * 1000);
            } else {
                behind = false;
                if (failures)
                    say('pushRecovered');
                failures = 0;
                say('saved');
                var w = waiters;
                waiters = [];
                w.forEach(function (f) { f(); });
            }
        });
    }

    // After each save: the push starts at once (a pending retry with it); one
    // more follows if a save came while it ran.
    Module.morvastSaved = function () {
        behind = true;
        if (pushing)
            again = true;
        else
            push();
        if (++saves === 1)
            say('firstSave');
    };
    Module.morvastBehind = function () { return behind; };
    // Resolves once everything saved so far is in the store.
    Module.morvastStored = function () {
        return new Promise(function (resolve) {
            if (behind)
                waiters.push(resolve);
            else
                resolve();
        });
    };

    // Closing the tab while the store is behind could lose a save: the browser asks.
    window.addEventListener('beforeunload', function (e) {
        if (behind) {
            e.preventDefault();
            e.returnValue = '';
        }
    });

    Module.morvastFailing = function () { say('failing'); };
    Module.morvastEnded = function () { say('ended'); };
})();
