#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web stage: builds the site (tools/web.sh), serves it on 127.0.0.1 and
# plays it in Debian's Chromium, headless: the game itself
# (tests/web/site.mjs), how the browser keeps it and its collections
# (tests/web/keeping.mjs), on hosts as they are and through starts that fail
# (tests/web/hosting.mjs), and on tablets and phones by touch
# (tests/web/touch.mjs). The screenshots stay in build-web/web-test/.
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
node tests/web/site.mjs "http://127.0.0.1:$port/site/" "http://127.0.0.1:$port/tests/web/morvast-overflow-probe.html" \
    "$top/build/tests/morvast-readsave" "$out"
node tests/web/keeping.mjs "$top/build-web/site" "$probe" "$top/build/tests/morvast-readsave" "$out"
node tests/web/hosting.mjs "$top/build-web/site" "$out"
node tests/web/touch.mjs "$top/build-web/site" "$top/build/tests/morvast-readsave" "$out"
echo "web: passed in $(( $(date +%s) - start )) s"
