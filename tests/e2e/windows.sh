# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: waiting for the game's windows on X.

# The first visible window whose name matches.
wait_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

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
