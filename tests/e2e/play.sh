#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game binary in a real X window: registers a new player, stakes
# a card, deals a hand, closes the main window, presses "Выход", and checks the
# exit code and the save file.   play.sh MORVAST READSAVE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"
game=$(readlink -f "$1") readsave=$(readlink -f "$2")
if [ -z "${E2E_INNER:-}" ]; then
    exec env E2E_INNER=1 bash "$(dirname "$0")/under_wm.sh" bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$game" >"$work/log" 2>&1 & pid=$!

step() { echo "e2e: $*"; }

main=$(wait_window '^Morvast$')
step "main window $main"
wait_focus "$main"
sleep 1
xdotool type --delay 30 "Tester"
xdotool key Return          # start: the stake screen
for _ in $(seq 100); do [ -f save/Tester.sav ] && break; sleep 0.1; done
sleep 0.5
xdotool key Down            # select the first card
xdotool key Tab Return      # "Вперед": the table
sleep 0.5
xdotool key Return          # "Сдача"
sleep 0.5
[ -f save/Tester.sav ] || { echo "e2e: no save file after registration"; exit 1; }
before=$("$readsave" Tester)

xdotool key alt+F4       # the window manager closes the focused main window
farewell=$(wait_window '^Выход$')
step "exit screen $farewell"
wait_focus "$farewell"
sleep 0.3
xdotool key Return          # "Выход" has the focus

for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "e2e: the game did not end"; exit 1; fi
set +e; wait $pid; code=$?; set -e
step "exit code $code"
[ "$code" -eq 0 ] || { cat "$work/log"; exit 1; }
after=$("$readsave" Tester)
[ "$after" = "111100000000000000000000000000000000" ] || { echo "e2e: mask $after"; exit 1; }
[ "$before" = "$after" ] || { echo "e2e: an abandoned match changed the save"; exit 1; }
size=$(stat -c %s save/Tester.sav)
[ "$size" -ge 59 ] && [ "$size" -le 74 ] || { echo "e2e: save file of $size bytes"; exit 1; }
step "passed"
