#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer, silent, under Wine, for the current user: the program under
# %LOCALAPPDATA%\Programs\Morvast, the game started through the Start-menu
# shortcut itself (so that its "Start in" folder is what is tested), a player
# registered there, then the uninstaller: the program and the shortcut go,
# the collection stays.
#   installer.sh BUILD_DIR SCRATCH READSAVE     (WINEPREFIX and DISPLAY set)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
build=$(readlink -f "$1") scratch=$(readlink -f "$2") readsave=$(readlink -f "$3")
setup=$(ls "$build"/morvast-*-setup.exe)
user=$WINEPREFIX/drive_c/users/$(whoami)
local_app=$user/AppData/Local
program=$local_app/Programs/Morvast
data=$local_app/Morvast
shortcut="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Morvast.lnk"

wine "$setup" /S </dev/null >"$scratch/setup.log" 2>&1
[ -f "$program/morvast.exe" ] || { say "nothing installed in $program"; cat "$scratch/setup.log"; exit 1; }
[ -f "$shortcut" ] || { say "no Start-menu shortcut"; exit 1; }
[ -d "$data" ] || { say "no players' folder $data"; exit 1; }
say "installed: $(find "$program" -type f | wc -l) files, the shortcut, and $data"

(exec wine start /wait /unix "$shortcut" </dev/null >"$scratch/shortcut-game.log" 2>&1) & pid=$!
register_and_leave "$pid" "$data" Installed "$readsave" || { cat "$scratch/shortcut-game.log"; exit 1; }
[ ! -e "$program/save" ] || { say "a save folder appeared beside the program"; exit 1; }

# Wine lets go of the game's DLLs a moment after the game has ended.
sleep 5
# The uninstaller copies itself away and returns at once: wait for its work.
wine "$program/uninstall.exe" /S </dev/null >"$scratch/uninstall.log" 2>&1
for _ in $(seq 300); do [ -e "$program" ] || break; sleep 0.1; done
[ ! -e "$program" ] || { say "left behind: $(find "$program" | head)"; cat "$scratch/uninstall.log"; ps -ef | grep -i '[.]exe'; exit 1; }
[ ! -e "$shortcut" ] || { say "the shortcut is still there"; exit 1; }
[ -s "$data/save/Installed.sav" ] || { say "uninstalling took the collection"; exit 1; }
say "uninstalled: the program and the shortcut gone, save/Installed.sav kept"
say "installer check passed"
