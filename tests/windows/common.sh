# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows checks: a new player registered by keyboard in the
# real Windows game under Wine, and the save file it writes checked with the
# Linux build's reader (the file format is the same on both systems).
sixes=111100000000000000000000000000000000

say() { echo "windows: $*"; }

# The window titled TITLE, once shown and given the focus.
focused_window() { # TITLE
    local w=""
    # Not --sync: a window that goes while xdotool walks the tree (Wine's
    # "start" has such) ends that search with BadWindow, so search again.
    for _ in $(seq 300); do
        w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$w" ] && break
        sleep 0.2
    done
    [ -n "$w" ] || { say "no window titled «$1»" >&2; return 1; }
    for _ in $(seq 50); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$w" ] && break
        xdotool windowactivate "$w" 2>/dev/null || xdotool windowfocus "$w" 2>/dev/null || true
        sleep 0.2
    done
    sleep 1
    echo "$w"
}
# The game's main window.
main_window() { focused_window Morvast; }

# Leaves the game PID by Alt+F4 and its exit screen (titled $exit_title, by
# default the Russian "Выход"), and waits for it to end.
leave() { # PID
    xdotool key alt+F4
    # Return goes to the X focus, which may still be on the closed main window
    # for a moment, and is lost there: the exit screen must hold it first.
    focused_window "${exit_title:-Выход}" >/dev/null || { say "no exit screen"; return 1; }
    xdotool key Return
    for _ in $(seq 300); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$1" 2>/dev/null; then
        say "the game did not end; the focus on $(xdotool getwindowfocus getwindowname 2>/dev/null)"
        return 1
    fi
    say "the game ended through its exit screen"
}

# Registers NAME in the running game PID (or, when empty, the game on screen),
# whose save folder is to appear in DIR, checks the file, then leaves.
register_and_leave() { # PID DIR NAME READSAVE
    local pid=$1 dir=$2 name=$3 readsave=$4 main mask
    main=$(main_window) || return 1
    # A game that is no child of ours (started by the installer) is followed
    # by the process that Wine names on its window: a search for its windows
    # could come back empty while one was going and the exit screen still up.
    [ -n "$pid" ] || pid=$(xdotool getwindowpid "$main") || { say "no process on window $main"; return 1; }
    say "window $main"
    xdotool type --delay 60 "$name"
    xdotool key Return
    for _ in $(seq 300); do [ -s "$dir/save/$name.sav" ] && break; sleep 0.1; done
    [ -s "$dir/save/$name.sav" ] || { say "no $dir/save/$name.sav"; return 1; }
    mask=$(cd "$dir" && "$readsave" "$name") || { say "the Linux build cannot read $name.sav"; return 1; }
    [ "$mask" = "$sixes" ] || { say "$name.sav holds $mask"; return 1; }
    say "save/$name.sav, written on Windows, read on Linux: the four sixes"
    leave "$pid"
}
