#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The zip a player downloads: its files against the list kept here (a missing
# DLL or plugin fails), then the extracted game started under Wine from its
# own folder, as Explorer starts it, a player registered by keyboard, and the
# save folder found beside morvast.exe.
# A collection written by the Linux build is played there too.
#   zip.sh BUILD_DIR SCRATCH READSAVE FINDCHILD    (WINEPREFIX and DISPLAY set)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
build=$(readlink -f "$1") scratch=$(readlink -f "$2") readsave=$(readlink -f "$3") findchild=$(readlink -f "$4")
zip=$(ls "$build"/morvast-*-windows-x86_64.zip)
top=$(basename "$zip" .zip)
unzip -Z1 "$zip" | grep -v '/$' | sed "s|^$top/||" | LC_ALL=C sort >"$scratch/zip-files"
if ! diff -u "$here/zip-files.txt" "$scratch/zip-files"; then
    say "the zip's files differ from tests/windows/zip-files.txt"; exit 1
fi
say "the zip holds the $(wc -l <"$scratch/zip-files") files listed"
rm -rf "$scratch/unzipped"
unzip -q "$zip" -d "$scratch/unzipped"
game=$scratch/unzipped/$top

# A player saved by the Linux build, picked with Down and started: the stake
# screen (560 px wide, and a few of frame) comes up, not a message.
linux=011000000000000000000000000000001001
(cd "$game" && "$readsave" Linux "$linux")
before=$(sha256sum <"$game/save/Linux.sav")
(cd "$game" && exec wine ./morvast.exe </dev/null >"$scratch/zip-game.log" 2>&1) & pid=$!
main=$(main_window) || exit 1
xdotool key Down Return
stake=""
for _ in $(seq 100); do
    now=$("$findchild" "$main" 2>/dev/null || true)
    if [ -n "$now" ] && awk '{ d = $3 - 560; exit !(d >= 0 && d <= 20) }' <<<"$now"; then stake=1; break; fi
    sleep 0.2
done
[ -n "$stake" ] || { say "the Linux player's game did not start (last seen: ${now:-nothing})"; cat "$scratch/zip-game.log"; exit 1; }
say "save/Linux.sav, written on Linux, plays on Windows: the stake screen"
leave "$pid"
[ "$(sha256sum <"$game/save/Linux.sav")" = "$before" ] || { say "Linux.sav changed"; exit 1; }

(cd "$game" && exec wine ./morvast.exe </dev/null >"$scratch/zip-game.log" 2>&1) & pid=$!
register_and_leave "$pid" "$game" Portable "$readsave" || { cat "$scratch/zip-game.log"; exit 1; }

# With English kept for the game, the same in English: its exit screen is "Exit".
wine reg add 'HKCU\Software\Morvast' /v Language /d en /f </dev/null >/dev/null 2>&1
(cd "$game" && exec wine ./morvast.exe </dev/null >"$scratch/zip-game.log" 2>&1) & pid=$!
exit_title=Exit register_and_leave "$pid" "$game" Reader "$readsave" || { cat "$scratch/zip-game.log"; exit 1; }
wine reg add 'HKCU\Software\Morvast' /v Language /d ru /f </dev/null >/dev/null 2>&1
say "the game speaks English where English is kept for it"
say "zip check passed"
