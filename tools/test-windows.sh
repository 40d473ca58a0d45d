#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows stage: builds the Windows game, its zip and its installer
# (tools/windows.sh), runs the unit and widget suites under Wine, then checks
# the zip and the installer as a player would use them. Everything runs in a
# Wine prefix and on an X server of its own, both gone at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
start=$(date +%s)
bash tools/windows.sh
export MORVAST_QT_WINDOWS=$(bash tools/cross-qt.sh 2>/dev/null)
echo "windows: built in $(( $(date +%s) - start )) s"
# The Linux build's save reader checks what the Windows game wrote.
cmake --build --preset default --target morvast-readsave morvast-findchild -j"$(nproc)" >/dev/null

scratch=$(mktemp -d /tmp/morvast-windows.XXXXXX)
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all,err+module
export WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d
disp=:$((500 + RANDOM % 300))
Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$disp
cleanup() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
bash tools/wine-prefix.sh "$WINEPREFIX"
# Wine speaks English under this machine's C locale: the game is kept to its
# Russian, as a player's choice would keep it.
wine reg add 'HKCU\Software\Morvast' /v Language /d ru /f </dev/null >/dev/null 2>&1
echo "windows: Wine prefix ready at $(( $(date +%s) - start )) s"

ctest --preset windows -j"$(nproc)" </dev/null
echo "windows: suites passed under Wine at $(( $(date +%s) - start )) s"

bash tests/windows/icon.sh build-windows/stage/morvast-*/morvast.exe "$scratch"
bash tests/windows/zip.sh build-windows "$scratch" build/tests/morvast-readsave build/tests/morvast-findchild
bash tests/windows/installer.sh build-windows "$scratch" build/tests/morvast-readsave
# Wine wrote no menu entry or file association on this machine.
if ls "$HOME"/.local/share/applications/wine* >/dev/null 2>&1; then
    echo "windows: Wine left menu entries in ~/.local/share/applications"; exit 1
fi
echo "windows: stage passed in $(( $(date +%s) - start )) s"
