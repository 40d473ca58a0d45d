#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web stage: builds the site (tools/web.sh), serves it on 127.0.0.1 and
# plays it in three engines, one after another: Debian's Chromium, headless;
# Firefox ESR and WebKitGTK (Safari's engine), each on an X server of its own.
# In each, the game itself (tests/web/site.mjs) and how the browser keeps it
# and its collections (tests/web/keeping.mjs), the language it speaks
# (tests/web/languages.mjs), what a screen reader reads of it
# (tests/web/reader.mjs: in Chromium a whole match through its accessibility
# tree, in Firefox over the AT-SPI bus, in WebKit from the page), a match and
# the rules as Orca reads them in Chromium and Firefox (tests/web/orca.sh) and the game
# again in English; in Chromium alone, the screen reader's match in English,
# on hosts as they are and through starts that fail (tests/web/hosting.mjs), with the
# browser's storage failing under it (tests/web/storage.mjs), on tablets
# and phones by touch (tests/web/touch.mjs), and a first visit over a phone's
# link (tests/web/firstvisit.mjs). The screenshots stay in
# build-web/web-test/.
#   tools/test-web.sh [ENGINE...]   the engines to play in; all three by default
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
start=$(date +%s)
bash tools/web.sh
echo "web: built in $(( $(date +%s) - start )) s"
bash tools/deps.sh web-test
# The Linux build's save reader writes and decodes the browser's files.
cmake --build --preset default --target morvast-readsave -j"$(nproc)" >/dev/null

out=$top/build-web/web-test
rm -rf "$out"
mkdir -p "$out"
# The game's page around a game that fails as it starts.
probe=$top/build-web/probe-site
rm -rf "$probe"
cp -r build-web/site "$probe"
cp build-web/tests/web/morvast-page-probe.js "$probe/morvast.js"
cp build-web/tests/web/morvast-page-probe.wasm "$probe/morvast.wasm"
bash tools/web-offline.sh "$probe" >/dev/null
# The page and the probe from one server.
source tools/serve-lib.sh
serve build-web "$out/server.log"
# Debian's Node modules (node-ws, for Firefox's WebSocket), which Node does
# not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
engines=("$@")
[ $# -gt 0 ] || engines=(chromium firefox webkit)
for engine in "${engines[@]}"; do
    t=$(date +%s)
    node tests/web/site.mjs "$engine" "http://127.0.0.1:$port/site/" \
        "http://127.0.0.1:$port/tests/web/morvast-overflow-probe.html" "$top/build/tests/morvast-readsave" "$out"
    node tests/web/keeping.mjs "$engine" "$top/build-web/site" "$probe" \
        "$top/build/tests/morvast-readsave" "$out"
    node tests/web/languages.mjs "$engine" "http://127.0.0.1:$port/site/" "$out"
    # Firefox's accessibility bus lives on a D-Bus session of the test's own,
    # its socket in a runtime folder of its own: in the user's, it was the
    # bus of the user's desktop, or of another test run beside this one
    # (which took it away as it ended).
    reader=(node tests/web/reader.mjs "$engine" "http://127.0.0.1:$port/site/" "$out")
    if [ "$engine" = firefox ]; then
        run=$(mktemp -d)
        XDG_RUNTIME_DIR=$run dbus-run-session -- "${reader[@]}" 2> >(grep --line-buffered -v '^dbus-daemon\[' >&2)
        rm -rf "$run"
    else
        "${reader[@]}"
    fi
    # A match (in Russian) and the rules (in each language) as Orca, the real screen reader, reads them
    # (WebKitGTK's MiniBrowser has no bridge a screen reader follows here).
    if [ "$engine" != webkit ]; then
        for language in ru en; do
            bash tests/web/orca.sh "$engine" "http://127.0.0.1:$port/site/" "$language" "$out/orca"
        done
    fi
    # The whole game again in English, chosen in the bar.
    node tests/web/site.mjs "$engine" "http://127.0.0.1:$port/site/" \
        "http://127.0.0.1:$port/tests/web/morvast-overflow-probe.html" "$top/build/tests/morvast-readsave" "$out" en
    echo "web: $engine passed in $(( $(date +%s) - t )) s"
done
[[ " ${engines[*]} " == *" chromium "* ]] || { echo "web: passed in $(( $(date +%s) - start )) s"; exit 0; }
node tests/web/reader.mjs chromium "http://127.0.0.1:$port/site/" "$out" en
node tests/web/hosting.mjs "$top/build-web/site" "$out"
node tests/web/storage.mjs "$top/build-web/site" "$top/build/tests/morvast-readsave" "$out"
node tests/web/touch.mjs "$top/build-web/site" "$top/build/tests/morvast-readsave" "$out"
node tests/web/firstvisit.mjs "$top/build-web/site" "$top/build-web/art" "$out"
echo "web: passed in $(( $(date +%s) - start )) s"
