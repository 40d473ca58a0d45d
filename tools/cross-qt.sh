#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows with Debian's MinGW-w64, from Debian's own
# source package of the Qt that this machine has, and keeps it in a cache:
#   tools/cross-qt.sh            prints the prefix of the cross Qt (building it
#                                only when the cache lacks a complete one)
# The cache is qt6-mingw in the caches' folder (tools/roots.sh), reused
# only when its stamp, written last, names the same source version, options and
# toolchain. Only what the game needs is built: Core, Gui, Widgets, Test, the
# windows and offscreen platforms, the native style and the image formats.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/tools/roots.sh"
cache=$roots/qt6-mingw
bash "$top/tools/deps.sh" windows >&2
source "$top/tools/qt-lib.sh"

# Every choice that changes what is built; the stamp holds all of them.
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF
    # configure's -no-opengl: FEATURE_opengl=OFF alone leaves dynamic OpenGL on,
    # and the windows platform plugin then does not compile.
    -DINPUT_opengl=no
    # Debian's repacked source has no wintab, which tablet events need.
    -DFEATURE_tabletevent=OFF
    # Direct2D stays: without it the DirectWrite font database goes too.
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_widgets=ON -DFEATURE_testlib=ON
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_fontconfig=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_gif=ON -DFEATURE_jpeg=ON -DFEATURE_ico=ON
)
toolchain=$top/cmake/mingw-w64-x86_64.cmake
options+=("${qt_unused[@]}")
# The Windows style plugin includes the input dialog's header unconditionally.
options+=(-DFEATURE_inputdialog=ON)
want="qt6-base $qt_version; $qt_same_everywhere; $(sha256sum "$toolchain" | cut -c1-16); ${options[*]}"
qt_lock "$cache"
qt_cached "$cache" "$want" && exit 0

qt_log "building qt6-base $qt_version for x86_64-w64-mingw32 into $cache/qt"
rm -rf "$cache"
mkdir -p "$cache"
# Qt's toolchain file names the chained one by its path: keep a copy beside it.
cp "$toolchain" "$cache/mingw-w64-x86_64.cmake"
qt_build "$cache" "$want" "$cache/mingw-w64-x86_64.cmake" "${options[@]}"
