#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots from the real game in a real window under Xvfb:
# the stake screen, and the table in a match at scale factors 1, 1.5 and 2, in
# Russian; then the table in each other language the game speaks
# (table-LANG.png).
#   tools/screenshots.sh [BUILD_DIR] [OUT_DIR] [PROGRAM]
# PROGRAM is BUILD_DIR/src/morvast unless given. The game deals at random; to
# compare two builds pixel for pixel, give each one's
# tests/morvast-scripted-game, which deals known cards.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v import >/dev/null || { echo "screenshots: needs imagemagick (apt-get install imagemagick)" >&2; exit 2; }
game=$(readlink -f "${3:-${1:-build}/src/morvast}")
out=$(readlink -f "${2:-docs}")
mkdir -p "$out"

shoot() { # SCALE NAME KEYS...
    local scale=$1 name=$2; shift 2
    local disp=:$((300 + RANDOM % 300)) work
    work=$(mktemp -d)
    Xvfb "$disp" -screen 0 2000x1500x24 -nolisten tcp >/dev/null 2>&1 & local x=$!
    sleep 0.5
    DISPLAY=$disp openbox --sm-disable >/dev/null 2>&1 & local wm=$!
    sleep 0.5
    (cd "$work" && DISPLAY=$disp QT_SCALE_FACTOR=$scale LANGUAGE=$language exec "$game") >/dev/null 2>&1 & local app=$!
    local win
    win=$(DISPLAY=$disp timeout 20 xdotool search --sync --onlyvisible --name '^Morvast$' | head -n 1)
    sleep 1.5
    for k in "$@"; do
        case $k in
            type:*) DISPLAY=$disp xdotool type --delay 30 "${k#type:}" ;;
            *) DISPLAY=$disp xdotool key "$k" ;;
        esac
        sleep 0.4
    done
    sleep 0.5
    DISPLAY=$disp import -window "$win" "$out/$name.png"
    kill $app $wm $x 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
    echo "screenshots: $out/$name.png"
}

language=ru
shoot 1 stake-screen type:Gamer Return Down Down
for scale in 1 1.5 2; do
    shoot "$scale" "table-x$scale" type:Gamer Return Down Tab Return Return
done
for catalogue in translations/morvast_*.ts; do
    language=$(basename "$catalogue" .ts); language=${language#morvast_}
    [ "$language" = ru ] && continue
    shoot 1 "table-$language" type:Gamer Return Down Tab Return Return
done
