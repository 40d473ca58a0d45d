#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, validates the desktop files, and
# starts the game through the `morvast` command to see it take the per-user
# folder.
#   install.sh BUILD_DIR
set -euo pipefail
build=$(readlink -f "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

desktop-file-validate "$root/usr/share/applications/morvast.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/morvast.metainfo.xml" >/dev/null
for size in 16 32 48 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/morvast.png" ] || { echo "no ${size}px icon"; exit 1; }
done
grep -qx 'Exec=morvast' "$root/usr/share/applications/morvast.desktop" || { echo "the menu entry runs another command"; exit 1; }
[ ! -e "$root/usr/bin/morvast-launcher" ] || { echo "a second command"; exit 1; }

# Started from a menu or a terminal, in no useful folder, the game still keeps
# its saves at home, or where XDG_DATA_HOME says.
e2e=$(dirname "$(readlink -f "$0")")
mkdir -p "$root/home"
bash "$e2e/runs-in-data.sh" "$root/usr/bin/morvast" "$root/usr/libexec/morvast/morvast" "$root/home"
bash "$e2e/runs-in-data.sh" "$root/usr/bin/morvast" "$root/usr/libexec/morvast/morvast" "$root/home" "$root/xdg"
echo "install: passed"
