#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for WebAssembly with Debian's Emscripten, from Debian's own source
# package of the Qt that this machine has, and keeps it in a cache:
#   tools/web-qt.sh            prints the prefix of the web Qt (building it
#                              only when the cache lacks a complete one)
# The cache is qt6-wasm in the caches' folder (tools/roots.sh), reused
# only when its stamp, written last, names the same source version, Emscripten
# version and options. Static and single-threaded, with only what the game
# needs: Core, Gui, Widgets, the wasm platform, JPEG and ICO.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/tools/roots.sh"
cache=$roots/qt6-wasm
bash "$top/tools/deps.sh" web >&2
source "$top/tools/qt-lib.sh"
emversion=$(dpkg-query -W -f='${Version}' emscripten)

options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_thread=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
    -DFEATURE_widgets=ON -DFEATURE_gif=OFF -DFEATURE_jpeg=ON -DFEATURE_ico=ON
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_fontconfig=OFF -DFEATURE_pkg_config=OFF
    # Built for size: a phone's first visit is mostly the download. With SSE2
    # on, Qt for WebAssembly adds -O2 and SIMD to everything built against it,
    # which undoes the size flags; without, it draws through its plain code,
    # the same pixels on every screen in all three engines.
    -DFEATURE_optimize_size=ON -DFEATURE_sse2=OFF
)
options+=("${qt_unused[@]}")
want="qt6-base $qt_version; $qt_same_everywhere; emscripten $emversion; ${options[*]}"
# Qt's CMake looks for an emsdk layout ($EMSDK/.emscripten naming the root,
# emcc under it): a small one in the cache points at Debian's emcc.
export EMSDK=$cache/emsdk
# Debian 12's emcc runs its optimiser under the machine's Node, which does not
# search Debian's own modules (acorn) unless told.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
qt_lock "$cache"
qt_cached "$cache" "$want" && exit 0

qt_log "building qt6-base $qt_version for WebAssembly (emscripten $emversion) into $cache/qt"
rm -rf "$cache"
mkdir -p "$EMSDK/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$EMSDK/.emscripten"
for tool in emcc em++ emar emranlib; do ln -s "/usr/bin/$tool" "$EMSDK/upstream/emscripten/$tool"; done
ln -s /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
qt_build "$cache" "$want" /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake "${options[@]}"
