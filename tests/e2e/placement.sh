#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the screens land under a window manager, measured from outside (run
# by under_wm.sh): the registration screen at start-up and again after the
# stake screen sends a cardless player back, each against CenterForm with the
# main window's outer size from _NET_FRAME_EXTENTS; then the exit screen
# against the screen's centre, by its outer size.
#   placement.sh MORVAST READSAVE FINDCHILD
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"
game=$(readlink -f "$1") readsave=$(readlink -f "$2") findchild=$(readlink -f "$3")
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$readsave" Nocards 000000000000000000000000000000000000
"$game" >"$work/log" 2>&1 & pid=$!

extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; } # left right top bottom
client() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }
near() { # what, got, expected: within 1 px
    awk -v g="$2" -v e="$3" 'BEGIN { d = g - e; exit !(d <= 1 && d >= -1) }' || { echo "placement: $1 at $2, expected $3"; exit 1; }
    echo "placement: $1 at $2 (expected $3)"
}
# The child screen once it is painted and holds still (a sanitizer build on a
# busy machine may take seconds to start).
settled_child() { # WIDTH HEIGHT of the main window's client area
    local last="" now
    for _ in $(seq 100); do
        now=$("$findchild" "$main" 2>/dev/null || true)
        if [ -n "$now" ] && [ "$now" = "$last" ] && [ "$(awk '{print $3 < '"$1"' && $4 < '"$2"'}' <<<"$now")" = 1 ]; then
            echo "$now"
            return 0
        fi
        last=$now
        sleep 0.2
    done
    echo "placement: no child screen settled in the main window (last seen: ${now:-nothing})" >&2
    return 1
}
check_registration() { # WHEN
    local l r t b x y w h cx cy cw ch child
    read -r l r t b < <(extents "$main")
    read -r x y w h < <(client "$main")
    child=$(settled_child "$w" "$h") || exit 1
    read -r cx cy cw ch <<<"$child"
    # CenterForm: by the outer sizes of both, in the main window's client area.
    near "$1: registration left" "$cx" "$(awk -v p=$((w + l + r)) -v c="$cw" 'BEGIN{print (p - c) / 2}')"
    near "$1: registration top" "$cy" "$(awk -v p=$((h + t + b)) -v c="$ch" 'BEGIN{print (p - c) / 2}')"
}

main=$(wait_window '^Morvast$')
wait_focus "$main"
sleep 1
check_registration "start-up"

xdotool type --delay 30 "Nocards"
xdotool key Return                  # the stake screen: no cards, a message
message=""
for _ in $(seq 100); do
    message=$(xdotool search --onlyvisible --name '^Morvast$' | grep -v "^$main\$" | head -n 1 || true)
    [ -n "$message" ] && break
    sleep 0.1
done
[ -n "$message" ] || { echo "placement: no message for a cardless player"; exit 1; }
sleep 0.5
xdotool key Return                  # OK: back to a fresh registration screen
sleep 1
check_registration "back from the stake screen"

xdotool key alt+F4
# On a starved machine the window first found may be gone by the time it is
# measured (BadWindow): then find the exit screen again and measure afresh.
measured=""
for _ in $(seq 5); do
    farewell=$(wait_window '^Выход$') || continue
    wait_focus "$farewell" || continue
    sleep 0.5
    extents=$(extents "$farewell" 2>/dev/null) && client=$(client "$farewell" 2>/dev/null) && [ -n "$extents" ] &&
        [ -n "$client" ] && { measured=1; break; }
    echo "placement: exit screen window $farewell went away before it was measured; looking again"
done
[ -n "$measured" ] || { echo "placement: the exit screen could not be measured"; exit 1; }
read -r l r t b <<<"$extents"
read -r x y w h <<<"$client"
read -r sw sh < <(xwininfo -root | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w, h}')
near "exit screen outer left" $((x - l)) "$(awk -v s="$sw" -v o=$((w + l + r)) 'BEGIN{print (s - o) / 2}')"
near "exit screen outer top" $((y - t)) "$(awk -v s="$sh" -v o=$((h + t + b)) 'BEGIN{print (s - o) / 2}')"
xdotool key Return
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
echo "placement: passed"
