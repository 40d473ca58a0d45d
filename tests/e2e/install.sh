#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, validates the desktop files, and
# starts the game through its launcher to see it take the per-user folder.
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
[ -x "$root/usr/bin/morvast" ] && [ -x "$root/usr/bin/morvast-launcher" ]

# Started from a menu, in no useful folder, the game still keeps its saves at home.
mkdir -p "$root/home" "$root/elsewhere"
cd "$root/elsewhere"
HOME="$root/home" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$root/usr/bin/morvast-launcher" >/dev/null 2>&1 || true
[ -d "$root/home/.local/share/morvast/save" ] || { echo "the launcher did not start the game in ~/.local/share/morvast"; exit 1; }
XDG_DATA_HOME="$root/xdg" QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$root/usr/bin/morvast-launcher" >/dev/null 2>&1 || true
[ -d "$root/xdg/morvast/save" ] || { echo "the launcher ignored XDG_DATA_HOME"; exit 1; }
[ -z "$(ls -A "$root/elsewhere")" ] || { echo "the game wrote into the folder it was started from"; exit 1; }
echo "install: passed"
