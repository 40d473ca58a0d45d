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
    var pushing = false, again = false;

    // A push writes the whole folder: it deletes from the store whatever this
    // tab does not hold. Two tabs would undo each other's players, so only one
    // tab at a time runs the game; the lock goes with the tab.
    function holdTheFolder(then) {
        if (!navigator.locks) {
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
        });
    }

    Module.preRun = Module.preRun || [];
    Module.preRun.push(function () {
        performance.mark('morvast-prerun');
        FS.mkdir('/save');
        FS.mount(IDBFS, {}, '/save');
        addRunDependency('morvast-save');
        holdTheFolder(function () {
            performance.mark('morvast-locked');
            FS.syncfs(true, function (err) {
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

    // After each save: the push starts at once; one more follows if a save
    // came while it ran.
    Module.morvastSaved = function () {
        if (pushing) {
            again = true;
            return;
        }
        pushing = true;
        FS.syncfs(false, function (err) {
            pushing = false;
            if (err)
                say('pushFailed', String(err));
            if (again) {
                again = false;
                Module.morvastSaved();
            } else {
                say('saved');
            }
        });
    };
    Module.morvastPushing = function () { return pushing; };

    // Closing the tab while a push runs could lose the save: the browser asks.
    window.addEventListener('beforeunload', function (e) {
        if (pushing) {
            e.preventDefault();
            e.returnValue = '';
        }
    });

    Module.morvastEnded = function () { say('ended'); };
})();
