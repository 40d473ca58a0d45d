#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and prints the table of docs/performance.md.
# Every figure is measured side by side with its reference in the same run.
#   tools/bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-41}
bash tools/deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)" >/dev/null
b=build-release/bench
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xpid:-}" ] && kill $xpid $wmpid 2>/dev/null; true' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v n="$1" 'BEGIN { printf "%.2f", n / 1000000 }'; }

# Start-up: from the process start to the first paint of the child screen
# (each program prints the wall time of that paint), the two programs
# alternately, many runs each; in ns.
startup() { # LABEL
    : >"$work/base" ; : >"$work/game"
    for _ in $(seq "$runs"); do
        for which in base game; do
            exe=$b/bench_baseline; [ $which = game ] && exe=$b/bench_startup
            s=$(date +%s%N); painted=$(cd "$work" && exec "$OLDPWD/$exe" 2>/dev/null | cut -d' ' -f2)
            echo $((painted - s)) >>"$work/$which"
        done
    done
    base=$(median <"$work/base"); game=$(median <"$work/game")
    printf '| start-up, %s | %s ms | %s ms | %s |\n' "$1" "$(ms "$game")" "$(ms "$base")" "$(ratio "$game" "$base")"
}

echo "| Measure | Morvast | Reference | Ratio |"
echo "|---|---|---|---|"
QT_QPA_PLATFORM=offscreen startup "offscreen"
disp=:$((400 + RANDOM % 400))
Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
sleep 0.5
DISPLAY=$disp openbox --sm-disable >/dev/null 2>&1 & wmpid=$!
sleep 0.5
DISPLAY=$disp QT_QPA_PLATFORM=xcb startup "real window under Xvfb"

# What the player sees: from starting the real binary to its settled picture
# on the X server, read from outside on the server's damage reports (Xvfb
# without a window manager, plain background), against the bare program
# showing the same screen; medians, in ns.
pdisp=:$((800 + RANDOM % 100))
Xvfb "$pdisp" -screen 0 1280x1024x24 -nolisten tcp -br >/dev/null 2>&1 & pxpid=$!
sleep 0.5
IFS=$'\t' read -r base game < <(DISPLAY=$pdisp QT_QPA_PLATFORM=xcb "$b/bench_firstpixels" "$runs" \
    "$PWD/$b/bench_baseline stay" "$PWD/build-release/src/morvast" 2>/dev/null)
printf '| start-up to the settled picture on the X server | %s ms | %s ms | %s |\n' "$(ms "$game")" "$(ms "$base")" "$(ratio "$game" "$base")"

# Resident memory at the first screen, idle 2 s after start, read from outside
# (VmRSS), each program in a fresh folder; medians of five.
rss() { # PROGRAM [ARG]
    local d p; d=$(mktemp -d)
    (cd "$d" && exec "$@" >/dev/null 2>&1) & p=$!
    sleep 2
    awk '/^VmRSS/ {print $2}' "/proc/$p/status"
    kill $p; wait $p 2>/dev/null || true; rm -rf "$d"
}
for _ in 1 2 3 4 5; do
    DISPLAY=$pdisp QT_QPA_PLATFORM=xcb rss "$PWD/$b/bench_baseline" stay >>"$work/rss-base"
    DISPLAY=$pdisp QT_QPA_PLATFORM=xcb rss "$PWD/build-release/src/morvast" >>"$work/rss-game"
done
kill $pxpid 2>/dev/null || true
base=$(median <"$work/rss-base"); game=$(median <"$work/rss-game")
printf '| resident memory at the registration screen, 2 s after start | %d KiB | %d KiB | +%d KiB |\n' "$game" "$base" $((game - base))

# Peak resident memory (KiB) after every card picture has been shown once,
# under Xvfb, against the reference's peak.
export DISPLAY=$disp QT_QPA_PLATFORM=xcb
base=$(cd "$work" && "$OLDPWD/$b/bench_baseline" 2>/dev/null | cut -d' ' -f1)
all=$(cd "$work" && "$OLDPWD/$b/bench_startup" pictures 2>/dev/null | cut -d' ' -f1)
printf '| peak memory after all 72 card pictures shown | %d KiB | %d KiB | +%d KiB |\n' "$all" "$base" $((all - base))
unset DISPLAY QT_QPA_PLATFORM

# The first clicks of a fresh process, which decode the pictures they show
# first: own work (click and repaint less a bare repaint), medians of RUNS
# processes (at least 11), as they are and with every picture decoded before.
for mode in cold warm; do
    for _ in $(seq "$(( runs < 11 ? 11 : runs ))"); do
        (cd "$work" && "$OLDPWD/$b/bench_response" first $([ $mode = warm ] && echo warm) 2>/dev/null)
    done | awk -F'\t' -v m=$mode '{print m "\t" $1 "\t" ($2 - $3) "\t" $4}' >>"$work/first"
done
for name in "first stake list click" "first Вперед" "first Сдача"; do
    cold=$(awk -F'\t' -v n="$name" '$1 == "cold" && $2 == n {print $3}' "$work/first" | median)
    warm=$(awk -F'\t' -v n="$name" '$1 == "warm" && $2 == n {print $3}' "$work/first" | median)
    decoded=$(awk -F'\t' -v n="$name" '$1 == "cold" && $2 == n {print $4}' "$work/first" | median)
    printf '| %s, own work (decoding %s pictures) | %s ms | %s ms with them decoded before | |\n' \
        "$name" "$decoded" "$(ms "$cold")" "$(ms "$warm")"
done

# Response: click and repaint against a bare repaint (offscreen), medians in ns.
# Last, what a browser's page adds after each event for a screen reader:
# the table described (ns, bytes).
(cd "$work" && "$OLDPWD/$b/bench_response" 2>/dev/null) | while IFS=$'\t' read -r name work bare n; do
    if [ "$name" = "describe the table" ]; then
        printf '| the table described for a browser'"'"'s screen reader (%s bytes) | %s ms | | |\n' "$bare" "$(ms "$work")"
        continue
    fi
    printf '| click "%s" and repaint (own work %s ms) | %s ms | %s ms bare repaint | %s |\n' \
        "$name" "$(ms $((work - bare)))" "$(ms "$work")" "$(ms "$bare")" "$(ratio "$work" "$bare")"
done

# The rules core against its floor, and the save file.
IFS=$'\t' read -r hands core floor < <("$b/bench_core")
printf '| rules core, ns per hand (%s hands) | %s | %s (floor: the same random draws) | %s of the floor'"'"'s speed |\n' \
    "$hands" "$core" "$floor" "$(ratio "$floor" "$core")"
IFS=$'\t' read -r texts durable plain ok < <(cd "$work" && "$OLDPWD/$b/bench_save")
printf '| save texts scrambled and read back per second | %s | | |\n' "$texts"
printf '| durable save vs plain write, µs | %s | %s | %s |\n' "$durable" "$plain" "$(ratio "$durable" "$plain")"
