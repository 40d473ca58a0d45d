#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, for the current user, as a player meets it:
#  - its language page first, where Russian is chosen by keys; then its window
#    is "Установка Morvast", the first page is kept as a picture, and cancelled
#    by keys nothing is installed; in English its window is "Morvast Setup"
#    and its side strip the English picture;
#  - installed through its pages by keys, the finish page's ticked box starting
#    the game in the players' folder, never beside the program;
#  - uninstalled and installed again silently, which starts no game; the
#    "Apps & features" entry read from the registry; the game started through
#    the Start-menu shortcut itself (so that its "Start in" folder is what is
#    tested), a player registered there; then the silent uninstaller: the
#    program, the shortcut and the entry go, the collections stay;
#  - installed silently in English, chosen before: the game speaks English.
#   installer.sh BUILD_DIR SCRATCH READSAVE     (WINEPREFIX and DISPLAY set)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
build=$(readlink -f "$1") scratch=$(readlink -f "$2") readsave=$(readlink -f "$3")
setup=$(ls "$build"/morvast-*-setup.exe)
version=$(basename "$setup" | sed 's/^morvast-\(.*\)-setup\.exe$/\1/')
user=$WINEPREFIX/drive_c/users/$(whoami)
local_app=$user/AppData/Local
program=$local_app/Programs/Morvast
data=$local_app/Morvast
shortcut="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Morvast.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvast'
settings='HKCU\Software\Morvast'

setup_window() { focused_window 'Установка Morvast'; }
# The language page lists the game's languages, English then Russian as NSIS
# orders them, with Windows' own (here English) chosen: Russian is one down.
choose_russian() {
    focused_window 'Installer Language' >/dev/null || return 1
    xdotool key Down Return
}
wait_gone() { # PID
    for _ in $(seq 300); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    return 1
}
# The uninstaller copies itself away and returns at once: wait for its work.
uninstall() {
    sleep 5 # Wine lets go of the game's DLLs a moment after the game has ended
    wine "$program/uninstall.exe" /S </dev/null >"$scratch/uninstall.log" 2>&1
    for _ in $(seq 300); do [ -e "$program" ] || break; sleep 0.1; done
    [ ! -e "$program" ] || { say "left behind: $(find "$program" | head)"; cat "$scratch/uninstall.log"; exit 1; }
    [ ! -e "$shortcut" ] || { say "the shortcut is still there"; exit 1; }
    if wine reg query "$key" >/dev/null 2>&1; then say "the Apps & features entry is still there"; exit 1; fi
    if wine reg query "$settings" /v Language >/dev/null 2>&1 || wine reg query "$settings" /v 'Installer Language' >/dev/null 2>&1; then
        say "the languages are still kept"; exit 1
    fi
}

# A first install: no language is kept from before.
wine reg delete "$settings" /f </dev/null >/dev/null 2>&1 || true

# Opened and cancelled.
(exec wine "$setup" </dev/null >"$scratch/setup-cancel.log" 2>&1) & pid=$!
focused_window 'Installer Language' >/dev/null || exit 1
import -window root -crop 1280x1024+0+0 "$build/installer-language-page.png"
say "the installer's language page first; in $build/installer-language-page.png"
choose_russian || exit 1
russian=$(setup_window) || exit 1
import -window root -crop 1280x1024+0+0 "$build/installer-first-page.png"
eval "$(xdotool getwindowgeometry --shell "$russian" | sed 's/^/RU_/')"
say "the installer's window «Установка Morvast»; its first page in $build/installer-first-page.png"
xdotool key Escape
wait_gone "$pid" || { say "the installer did not close on Escape"; exit 1; }
[ ! -e "$program" ] || { say "a cancelled installer left $program"; exit 1; }
say "cancelled by Escape: nothing installed"

# In English its window is "Morvast Setup", and the welcome page's side strip
# is the English picture: the Russian one but for the aces' marks.
(exec wine "$setup" </dev/null >"$scratch/setup-cancel-en.log" 2>&1) & pid=$!
focused_window 'Installer Language' >/dev/null || exit 1
xdotool key Return
english=$(focused_window 'Morvast Setup') || exit 1
import -window root -crop 1280x1024+0+0 "$build/installer-first-page-en.png"
eval "$(xdotool getwindowgeometry --shell "$english" | sed 's/^/EN_/')"
marks=$(compare -metric AE "$build/installer-side.bmp" "$build/installer-side-en.bmp" null: 2>&1 || true)
[ "$marks" -gt 0 ] && [ "$marks" -lt $(( 164 * 314 / 50 )) ] 2>/dev/null ||
    { say "the English side picture differs from the Russian in $marks pixels, not in the aces' marks alone"; exit 1; }
# Which side picture the page at PNG shows in its window at X,Y: the nearer,
# as Wine scales the strip to its dialog units.
shown_side() { # PNG X Y
    local w h
    w=$(convert "$1" -crop "400x1+$2+$(( $3 + 2 ))" +repage txt:- | awk -F'[ :,()]+' 'NR > 1 && $3 > 200 && $4 > 200 && $5 > 200 {print $1; exit}')
    h=$(convert "$1" -crop "1x600+$(( $2 + 2 ))+$3" +repage txt:- | awk -F'[ :,()]+' 'NR > 1 && $3 > 200 && $4 > 200 && $5 > 200 {print $2; exit}')
    convert "$1" -crop "${w}x$h+$2+$3" +repage "$scratch/strip.png"
    for language in ru en; do
        local bmp=$build/installer-side.bmp
        [ $language = ru ] || bmp=$build/installer-side-$language.bmp
        convert "$bmp" -resize "${w}x$h!" "$scratch/side.png"
        echo "$(compare -metric RMSE "$scratch/strip.png" "$scratch/side.png" null: 2>&1 | cut -d' ' -f1) $language"
    done | sort -g | head -n 1 | cut -d' ' -f2
}
ru_side=$(shown_side "$build/installer-first-page.png" "$RU_X" "$RU_Y")
en_side=$(shown_side "$build/installer-first-page-en.png" "$EN_X" "$EN_Y")
[ "$ru_side/$en_side" = ru/en ] || { say "the side strips shown are the $ru_side and $en_side pictures, not ru and en"; exit 1; }
say "in English the window «Morvast Setup», its side strip the English picture ($marks pixels apart from the Russian); in $build/installer-first-page-en.png"
xdotool key Escape
wait_gone "$pid" || { say "the English installer did not close on Escape"; exit 1; }

# Through its pages by keys: Russian, Enter leaves the welcome page, Enter
# installs, Enter on the finish page starts the game.
(exec wine "$setup" </dev/null >"$scratch/setup-pages.log" 2>&1) & pid=$!
choose_russian || exit 1
setup_window >/dev/null || exit 1
xdotool key Return
sleep 1
setup_window >/dev/null || exit 1
xdotool key Return
for _ in $(seq 600); do wine reg query "$key" >/dev/null 2>&1 && break; sleep 0.2; done
[ -f "$program/morvast.exe" ] || { say "nothing installed in $program"; cat "$scratch/setup-pages.log"; exit 1; }
sleep 2 # the finish page follows the registry entry
setup_window >/dev/null || exit 1
xdotool key Return
wait_gone "$pid" || { say "the finish page did not close"; exit 1; }
# The game is no child of the installer: follow it by its window.
register_and_leave "" "$data" Finished "$readsave" || { cat "$scratch/setup-pages.log"; exit 1; }
[ ! -e "$program/save" ] || { say "the finish page started the game beside the program"; exit 1; }
say "the finish page started the game in %LOCALAPPDATA%\\Morvast"
uninstall

# Silently, which starts no game, in the language chosen at an install before
# (which NSIS keeps as its number; the uninstaller has taken it away).
wine reg add "$settings" /v 'Installer Language' /d 1049 /f </dev/null >/dev/null 2>&1
wine "$setup" /S </dev/null >"$scratch/setup.log" 2>&1
[ -f "$program/morvast.exe" ] || { say "nothing installed in $program"; cat "$scratch/setup.log"; exit 1; }
[ -f "$shortcut" ] || { say "no Start-menu shortcut"; exit 1; }
# Its comment, the one a player sees over it, names the rules' key.
comment_in() { # SHORTCUT TEXT: the shell link keeps its comment in UTF-16
    python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' "$1" "$2"
}
comment_in "$shortcut" 'Правила игры: F1.' || { say "the shortcut's comment does not name F1"; exit 1; }
[ -d "$data" ] || { say "no players' folder $data"; exit 1; }
sleep 3
if xdotool search --onlyvisible --name '^Morvast$' >/dev/null 2>&1; then say "a silent install started the game"; exit 1; fi
say "installed silently: $(find "$program" | grep -c .) entries, the shortcut, and $data; no game started"

# The Apps & features entry.
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
exe_w=$(winepath -w "$program/morvast.exe" 2>/dev/null | tr -d '\r')
uninstall_w=$(winepath -w "$program/uninstall.exe" 2>/dev/null | tr -d '\r')
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$entry"; }
check() { # NAME EXPECTED
    [ "$(value "$1")" = "$2" ] || { say "Apps & features: $1 is «$(value "$1")», not «$2»"; echo "$entry"; exit 1; }
}
check DisplayName Morvast
check DisplayVersion "$version"
check DisplayIcon "$exe_w"
check QuietUninstallString "\"$uninstall_w\" /S"
check UninstallString "\"$uninstall_w\""
language=$(wine reg query "$settings" /v Language 2>/dev/null | tr -d '\r' | awk '$1 == "Language" {print $NF}')
[ "$language" = ru ] || { say "the installer kept the game's language as «$language», not «ru»"; exit 1; }
say "the installer keeps its language, ru, for the game; the silent install took the one chosen before"
say "Apps & features: Morvast $version, its icon and its quiet uninstaller"

(exec wine start /wait /unix "$shortcut" </dev/null >"$scratch/shortcut-game.log" 2>&1) & pid=$!
register_and_leave "$pid" "$data" Installed "$readsave" || { cat "$scratch/shortcut-game.log"; exit 1; }
[ ! -e "$program/save" ] || { say "a save folder appeared beside the program"; exit 1; }

uninstall
[ -s "$data/save/Installed.sav" ] && [ -s "$data/save/Finished.sav" ] || { say "uninstalling took a collection"; exit 1; }
say "uninstalled: the program, the shortcut and the entry gone, the collections kept"

# English, chosen at an install before, taken by a silent install: the game
# speaks English.
wine reg add "$settings" /v 'Installer Language' /d 1033 /f </dev/null >/dev/null 2>&1
wine "$setup" /S </dev/null >"$scratch/setup-en.log" 2>&1
language=$(wine reg query "$settings" /v Language 2>/dev/null | tr -d '\r' | awk '$1 == "Language" {print $NF}')
[ "$language" = en ] || { say "the English installer kept the game's language as «$language»"; exit 1; }
comment_in "$shortcut" 'The rules: F1.' || { say "the English shortcut's comment does not name F1"; exit 1; }
(exec wine start /wait /unix "$shortcut" </dev/null >"$scratch/shortcut-game-en.log" 2>&1) & pid=$!
exit_title=Exit register_and_leave "$pid" "$data" Reader "$readsave" || { cat "$scratch/shortcut-game-en.log"; exit 1; }
say "installed in English, the game speaks English"
uninstall
say "installer check passed"
