#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The icon that Explorer, the Start menu and the taskbar take from morvast.exe:
# one icon group, with the classic 32 x 32 image in 16 colours as the only
# image of that size, and 256 x 256 for the largest views, among at least six.
#   icon.sh EXE SCRATCH
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
exe=$(readlink -f "$1") scratch=$(readlink -f "$2")
groups=$(wrestool -l --type=14 "$exe")
[ "$(grep -c . <<<"$groups")" = 1 ] || { say "morvast.exe holds other than one icon group:"; echo "$groups"; exit 1; }
wrestool -x --type=14 -o "$scratch/group.ico" "$exe"
images=$(icotool -l "$scratch/group.ico")
echo "$images"
fail() { say "morvast.exe's icon: $*"; exit 1; }
[ "$(grep -c -- '--width=32 --height=32 ' <<<"$images")" = 1 ] || fail "not exactly one 32 x 32 image"
grep -q -- '--width=32 --height=32 --bit-depth=4 ' <<<"$images" || fail "the 32 x 32 image is not the 16-colour one"
grep -q -- '--width=256 --height=256 ' <<<"$images" || fail "no 256 x 256 image"
[ "$(grep -c -- '--icon' <<<"$images")" -ge 6 ] || fail "fewer than six images"
say "morvast.exe's icon: $(grep -c -- '--icon' <<<"$images") images, 32 x 32 in 16 colours, up to 256 x 256"
