#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a fresh 64-bit Wine prefix in DIR (on the X display in DISPLAY, which
# Wine's desktop process keeps), with nothing that asks for Mono or
# Gecko and no menu entries written to this machine, and leaves its server
# running, detached from the caller's output (CTest would wait on a pipe that
# Wine's services inherit). End it with: WINEPREFIX=DIR wineserver -k
#   wine-prefix.sh DIR
set -euo pipefail
export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wine wineboot -i </dev/null >/dev/null 2>&1
wineserver -w
# A persistent server with its services already running, so that no later
# call starts them with its own output.
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
