#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web build's figures, by hand (not in CI): each file of the site raw and
# compressed with gzip and brotli, then the time from navigation to the
# registration screen painted in headless Chromium, for the game's site and
# for the bare program, alternately, each in a fresh browser profile; then
# the game's second visit, from its service worker with the server stopped,
# against its first. Last, a first visit over a phone's link, with the
# processor slowed and not (bench/web/phone.mjs). The bare program is the
# one kept as the reference (bench/baseline.cpp as built once, in
# $MORVAST_REFERENCE_WEB, by default ../shared/reference-web), not as today's
# web Qt would build it, so that a Qt built otherwise does not move it.
#   tools/bench-web.sh [RUNS [PHONE_RUNS]]     (default 11 and 3 each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
phone_runs=${2:-3}
bash tools/web.sh >/dev/null
bash tools/deps.sh web-test
command -v brotli >/dev/null || { echo "bench-web: needs brotli (apt-get install brotli)" >&2; exit 2; }
export NODE_PATH=/usr/share/nodejs
reference=${MORVAST_REFERENCE_WEB:-$PWD/../shared/reference-web}
[ -f "$reference/bench-baseline.wasm.gz" ] || { echo "bench-web: no reference in $reference" >&2; exit 2; }
bare=build-web/reference
rm -rf "$bare"
mkdir -p "$bare"
cp "$reference"/{bench-baseline.html,bench-baseline.js,qtloader.js,qtlogo.svg} "$bare/"
gunzip -c "$reference/bench-baseline.wasm.gz" >"$bare/bench-baseline.wasm"

echo "| File | Raw | gzip -9 | brotli -q 11 |"
echo "|---|---|---|---|"
total=(0 0 0)
row() { # NAME FILES...
    local name=$1 raw=0 gz=0 br=0 f
    shift
    for f in "$@"; do
        raw=$((raw + $(stat -c %s "$f")))
        gz=$((gz + $(gzip -9c "$f" | wc -c)))
        br=$((br + $(brotli -q 11 -c "$f" | wc -c)))
    done
    total=($((total[0] + raw)) $((total[1] + gz)) $((total[2] + br)))
    echo "| $name | $raw | $gz | $br |"
}
for f in $(cd build-web/site && find . -maxdepth 1 -type f ! -name '*.gz' ! -name '*.br' | sed 's|^\./||' | LC_ALL=C sort); do
    row "$f" "build-web/site/$f"
done
mapfile -t licences < <(find build-web/site/licences -type f ! -name '*.gz' ! -name '*.br')
row "licences/ (${#licences[@]} files, each compressed alone)" "${licences[@]}"
echo "| all | ${total[0]} | ${total[1]} | ${total[2]} |"
total=(0 0 0)
row "the reference's bench-baseline.wasm" "$bare/bench-baseline.wasm"

source tools/serve-lib.sh
serve build-web /tmp/morvast-bench-web.log
node bench/web/firstpaint.mjs "$runs" "game=http://127.0.0.1:$port/site/" \
    "bare=http://127.0.0.1:$port/reference/bench-baseline.html"
node bench/web/secondvisit.mjs "$runs" "$PWD/build-web/site"
node bench/web/phone.mjs "$phone_runs" "$PWD/build-web/site" "$PWD/$bare"
