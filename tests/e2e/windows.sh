# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: waiting for the game's windows on X.

# The first visible window whose name matches.
wait_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# The window manager gives a new window the focus; wait for that before typing.
wait_focus() {
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    echo "e2e: window $1 never got the focus"; exit 1
}
