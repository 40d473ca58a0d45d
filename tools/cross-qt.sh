#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows with Debian's MinGW-w64, from Debian's own
# source package of the Qt that this machine has, and keeps it in a cache:
#   tools/cross-qt.sh            prints the prefix of the cross Qt (building it
#                                only when the cache lacks a complete one)
# The cache is $MORVAST_ROOTS/qt6-mingw (default /var/cache/morvast-ci), reused
# only when its stamp, written last, names the same source version, options and
# toolchain. The host Qt must be the same version: its moc, rcc and uic serve
# the cross build. Only what the game needs is built: Core, Gui, Widgets, Test,
# the windows and offscreen platforms, the native style and the image formats.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
roots=${MORVAST_ROOTS:-/var/cache/morvast-ci}
cache=$roots/qt6-mingw
prefix=$cache/qt
log() { echo "cross-qt: $*" >&2; }

bash "$top/tools/deps.sh" windows >&2
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")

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
    -DFEATURE_widgets=ON -DFEATURE_testlib=ON -DFEATURE_concurrent=ON
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_fontconfig=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_gif=ON -DFEATURE_jpeg=ON -DFEATURE_ico=ON
)
toolchain=$top/cmake/mingw-w64-x86_64.cmake
want="qt6-base $version; $(sha256sum "$toolchain" | cut -c1-16); ${options[*]}"
if [ -f "$cache/.complete" ] && [ "$(cat "$cache/.complete")" = "$want" ]; then
    log "cached: $prefix"
    echo "$prefix"
    exit 0
fi

start=$(date +%s)
log "building qt6-base $version for x86_64-w64-mingw32 into $prefix"
rm -rf "$cache"
mkdir -p "$cache"
# Qt's toolchain file names the chained one by its path: keep a copy beside it.
cp "$toolchain" "$cache/mingw-w64-x86_64.cmake"
work=$(mktemp -d "${TMPDIR:-/var/tmp}/morvast-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT

src=$(bash "$top/tools/qt-source.sh" "$work")

cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" > "$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log" >&2; exit 1; }
log "configured in $(( $(date +%s) - start )) s"
cmake --build "$work/build" --parallel "$(nproc)" > "$work/build.log" 2>&1 \
    || { grep -B5 -A20 -m3 'error' "$work/build.log" >&2; tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" > /dev/null
bash "$top/tools/qt-notices.sh" "$src" "$prefix/share/morvast/notices"
printf 'qt6-base %s\n%s\n' "$version" "${options[*]}" > "$prefix/share/morvast/source.txt"
echo "$want" > "$cache/.complete"
log "built in $(( $(date +%s) - start )) s"
echo "$prefix"
