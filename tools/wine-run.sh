#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program of the Windows build under Wine, with the cross Qt's DLLs and
# plugins and the MinGW runtime found: CTest's emulator for the Windows preset.
#   wine-run.sh PROGRAM.exe [ARGS...]
# Needs MORVAST_QT_WINDOWS (the cross Qt) and WINEPREFIX (a prefix of the
# caller's own, made with tools/wine-prefix.sh). QT_* variables are handed on
# also as WINEQT_*, which Wine passes to the program without the prefix.
set -euo pipefail
: "${MORVAST_QT_WINDOWS:?the cross Qt prefix}" "${WINEPREFIX:?a Wine prefix of our own}"
win() { printf 'Z:%s' "${1//\//\\}"; }
cxx=x86_64-w64-mingw32-g++-posix
runtime=$(dirname "$($cxx -print-file-name=libstdc++-6.dll)")
threads=$(dirname "$($cxx -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(win "$MORVAST_QT_WINDOWS/bin");$(win "$runtime");$(win "$threads")"
export WINEDEBUG=${WINEDEBUG:--all,err+module}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=d}
# QtTest writes to the debugger when there is no console; CTest reads stderr.
export QT_FORCE_STDERR_LOGGING=1
# The offscreen platform reads fonts from a folder through FreeType.
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$(win /usr/share/fonts/truetype/liberation)}
for v in $(compgen -e | grep '^QT_'); do export "WINE$v=${!v}"; done
exec wine "$@"
