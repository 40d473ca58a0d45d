#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web stage: builds the site (tools/web.sh), serves it on 127.0.0.1 and
# plays it in Debian's Chromium, headless, from tests/web/site.mjs. The
# screenshots stay in build-web/web-test/.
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
# The page and the probe from one server.
source tools/serve-lib.sh
serve build-web "$out/server.log"
node tests/web/site.mjs "http://127.0.0.1:$port/site/" "http://127.0.0.1:$port/tests/web/morvast-overflow-probe.html" \
    "$top/build/tests/morvast-readsave" "$out"
echo "web: passed in $(( $(date +%s) - start )) s"
