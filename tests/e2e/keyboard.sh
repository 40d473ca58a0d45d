#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole match by keyboard alone, from outside, under a window manager: picks
# the first of two registered players with Down, stakes the first card, deals
# until the match is won, answers the outcome screen with Enter, leaves through
# Alt+F4 and "Выход", and checks both save files. No mouse is used. The game
# speaks the language of LANGUAGE, whose exit screen is titled EXIT_TITLE.
#   keyboard.sh SCRIPTED_GAME READSAVE FINDCHILD [EXIT_TITLE]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"
game=$(readlink -f "$1") readsave=$(readlink -f "$2") findchild=$(readlink -f "$3") exit_title=${4:-Выход}
if [ -z "${E2E_INNER:-}" ]; then
    exec env E2E_INNER=1 bash "$(dirname "$0")/under_wm.sh" bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
step() { echo "keyboard: $*"; }
fail() { echo "keyboard: $*"; cat "$work/log" 2>/dev/null; exit 1; }

sixes=111100000000000000000000000000000000
"$readsave" Anna "$sixes"
"$readsave" Boris 000011110000000000000000000000000000
anna=$(sha256sum <save/Anna.sav) boris=$(sha256sum <save/Boris.sav)

# The child screen now painted in the main window, by its width on screen:
# each screen has its own (registration 555, stakes 560, table 740 px, and a
# few pixels of sub-window frame).
wait_screen() { # WIDTH WHAT
    local now=""
    for _ in $(seq 150); do
        now=$("$findchild" "$main" 2>/dev/null || true)
        [ -n "$now" ] && awk -v w="$1" '{ d = $3 - w; exit !(d >= 0 && d <= 20) }' <<<"$now" && { step "$2"; return 0; }
        sleep 0.1
    done
    fail "no $2 (last seen: ${now:-nothing})"
}
wait_file_change() { # FILE HASH WHAT
    for _ in $(seq 150); do
        [ "$(sha256sum <"$1")" != "$2" ] && { step "$3"; return 0; }
        sleep 0.1
    done
    fail "$1 never changed: no $3"
}

"$game" >"$work/log" 2>&1 & pid=$!
main=$(wait_window '^Morvast$')
wait_focus "$main"
wait_screen 555 "registration screen"
xdotool key Down Return          # the first name listed, and start
wait_screen 560 "stake screen"
xdotool key Down Tab Return      # the first card, then "Вперед"
wait_screen 740 "table"
for _ in 1 2 3 4 5 6; do
    xdotool key Return           # "Сдача", which keeps the focus after each hand
done
# The outcome screen lies inside the main window; it shows itself by the save
# it writes on loading.
wait_file_change save/Anna.sav "$anna" "outcome screen (save rewritten)"
xdotool key Return               # its only button: back to the stakes
wait_screen 560 "stake screen again"

won=$("$readsave" Anna)
expected=${sixes:0:26}1${sixes:27}
[ "$won" = "$expected" ] || fail "Anna holds $won, expected $expected (the queen of spades won)"
[ "$(sha256sum <save/Boris.sav)" = "$boris" ] || fail "Boris's file changed: Down picked the wrong player"

xdotool key alt+F4               # the window manager closes the main window
farewell=$(wait_window "^$exit_title\$")
wait_focus "$farewell"
xdotool key Return               # its button has the focus
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the game did not end"
set +e; wait $pid; code=$?; set -e
[ "$code" -eq 0 ] || fail "exit code $code"
step "passed"
