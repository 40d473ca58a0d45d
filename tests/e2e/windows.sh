# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: waiting for the game's windows on X.

# The first visible window whose name matches, within 20 s. xdotool's search
# ends on an X error when a window goes away while it looks (the main
# window's children as it closes): then it is asked again.
wait_window() {
    local found
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    echo "e2e: no window named $1" >&2
    return 1
}

# The window manager gives a new window the focus; wait for that before typing.
# On a loaded machine it may have handed it out before the window was ready:
# then ask for it, as a click on the window would.
wait_focus() {
    for i in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        [ $((i % 10)) -eq 0 ] && { xdotool windowactivate "$1" 2>/dev/null || true; }
        sleep 0.1
    done
    echo "e2e: window $1 never got the focus"; return 1
}
