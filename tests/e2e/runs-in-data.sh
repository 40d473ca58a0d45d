#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed `morvast` command, started from a folder of no use (as a menu
# or a terminal does), runs the game in the player's data folder, where the
# menu's collection is: checked on the running game itself.
#   runs-in-data.sh COMMAND PROGRAM HOME [XDG_DATA_HOME]
# COMMAND is what the menu entry or a terminal runs, PROGRAM the game's
# executable that it must end up as.
set -euo pipefail
command=$1 program=$(readlink -f "$2") home=$3 xdg=${4:-}
data=${xdg:-$home/.local/share}/morvast
elsewhere=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$elsewhere"' EXIT
(cd "$elsewhere" && HOME="$home" XDG_DATA_HOME="$xdg" QT_QPA_PLATFORM=offscreen exec "$command" >/dev/null 2>&1) &
pid=$!
# The launcher replaces itself with the game: the same process.
for _ in $(seq 100); do
    [ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" = "$program" ] && [ -d "$data/save" ] && break
    sleep 0.1
done
[ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" = "$program" ] || { echo "$command did not start $program"; exit 1; }
cwd=$(readlink -f "/proc/$pid/cwd")
[ "$cwd" = "$(readlink -f "$data")" ] || { echo "$command runs the game in $cwd, not in $data"; exit 1; }
[ -d "$data/save" ] || { echo "the game made no save folder in $data"; exit 1; }
[ -z "$(ls -A "$elsewhere")" ] || { echo "the game wrote into the folder it was started from"; exit 1; }
echo "$command: the game runs in $data"
