#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The rules as a blind player hears them, through Orca: F1 on the
# registration screen opens them with the focus in their text, Orca's Say All
# (the keypad's plus) reads them whole and in order, every line of
# RULES.md (the game's text, as tst_rulescreen keeps it), and Escape gives the
# focus back to the name field. Orca and the game both speak LANGUAGE, as for
# a player of that language; only the game's own words are checked.
#   orca_rules.sh GAME RULES.md [LANGUAGE]
set -euo pipefail
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
game=$(readlink -f "$1") rules=$(readlink -f "$2") language=${3:-ru}
if [ -z "${E2E_INNER:-}" ]; then
    exec env E2E_INNER=1 dbus-run-session -- bash "$here/under_wm.sh" bash "$0" "$@" 2> >(grep --line-buffered -v '^dbus-daemon\[' >&2)
fi
source "$here/windows.sh"
source "$here/orca.sh"
orca_game orca_rules "$game" "$language"
field=$(orca_said | tail -n 1) # the control in focus, said last
step "the registration screen is spoken, last «$field»"

orca_hears_the_rules "$rules" "$field"
step "passed"
