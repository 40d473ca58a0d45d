#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for WebAssembly with Debian's Emscripten, from Debian's own source
# package of the Qt that this machine has, and keeps it in a cache:
#   tools/web-qt.sh            prints the prefix of the web Qt (building it
#                              only when the cache lacks a complete one)
# The cache is $MORVAST_ROOTS/qt6-wasm (default /var/cache/morvast-ci), reused
# only when its stamp, written last, names the same source version, Emscripten
# version and options. Static and single-threaded, with only what the game
# needs: Core, Gui, Widgets, the wasm platform, JPEG and ICO. The host Qt's
# moc, rcc and uic serve the build. Qt's CMake looks for an emsdk layout
# ($EMSDK/.emscripten naming the root, emcc under it): a small one in the cache
# points at Debian's emcc.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
roots=${MORVAST_ROOTS:-/var/cache/morvast-ci}
cache=$roots/qt6-wasm
prefix=$cache/qt
log() { echo "web-qt: $*" >&2; }

bash "$top/tools/deps.sh" web >&2
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
emversion=$(dpkg-query -W -f='${Version}' emscripten)
host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")

options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_thread=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_widgets=ON -DFEATURE_gif=OFF -DFEATURE_jpeg=ON -DFEATURE_ico=ON
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_fontconfig=OFF -DFEATURE_pkg_config=OFF
)
want="qt6-base $version; emscripten $emversion; ${options[*]}"
emsdk=$cache/emsdk
export EMSDK=$emsdk
# Debian 12's emcc runs its optimiser under the machine's Node, which does not
# search Debian's own modules (acorn) unless told.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ -f "$cache/.complete" ] && [ "$(cat "$cache/.complete")" = "$want" ]; then
    log "cached: $prefix"
    echo "$prefix"
    exit 0
fi

start=$(date +%s)
log "building qt6-base $version for WebAssembly (emscripten $emversion) into $prefix"
rm -rf "$cache"
mkdir -p "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$emsdk/.emscripten"
for tool in emcc em++ emar emranlib; do ln -s "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"; done
ln -s /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
work=$(mktemp -d "${TMPDIR:-/var/tmp}/morvast-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT
src=$(bash "$top/tools/qt-source.sh" "$work")

cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" > "$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log" >&2; exit 1; }
log "configured in $(( $(date +%s) - start )) s"
cmake --build "$work/build" --parallel "$(nproc)" > "$work/build.log" 2>&1 \
    || { grep -B5 -A20 -m3 'error' "$work/build.log" >&2; tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" > /dev/null
bash "$top/tools/qt-notices.sh" "$src" "$prefix/share/morvast/notices"
printf 'qt6-base %s\nemscripten %s\n%s\n' "$version" "$emversion" "${options[*]}" > "$prefix/share/morvast/source.txt"
echo "$want" > "$cache/.complete"
log "built in $(( $(date +%s) - start )) s"
echo "$prefix"
