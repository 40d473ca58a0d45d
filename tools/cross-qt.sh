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

# The source comes through apt, from the archives the machine already uses, with
# a sources list and package lists of our own: the machine's apt stays as it was.
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && grep -q "Suites:.*$codename" "$f" && sed 's/^Types:.*/Types: deb-src/' "$f" > "$work/apt/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] && grep -E "^deb [^#]*$codename" "$f" | sed 's/^deb /deb-src /' >> "$work/apt/sources.list.d/lines.list" || true
done
apt_own=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
         -o "Dir::State::Lists=$work/apt/lists")
apt-get "${apt_own[@]}" update -qq >&2
(cd "$work" && apt-get "${apt_own[@]}" source -qq "qt6-base=$version" >&2)
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$src" ] || { log "no source unpacked"; exit 1; }

cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" > "$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log" >&2; exit 1; }
log "configured in $(( $(date +%s) - start )) s"
cmake --build "$work/build" --parallel "$(nproc)" > "$work/build.log" 2>&1 \
    || { grep -B5 -A20 -m3 'error' "$work/build.log" >&2; tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" > /dev/null
# What a player may ask for under the LGPL, and the notices of the code built
# into the DLLs: Qt's licences, each qt_attribution.json with the files it names.
notices=$prefix/share/morvast/notices
mkdir -p "$notices"
cp -r "$src/LICENSES" "$notices/"
(cd "$src" && find . -name qt_attribution.json -not -path '*/tests/*' -not -path '*/examples/*') |
python3 -c '
import json, os, shutil, sys
src, out = sys.argv[1], sys.argv[2]
for rel in sys.stdin.read().split():
    d = os.path.dirname(rel)
    data = json.loads(open(os.path.join(src, rel), encoding="utf-8").read(), strict=False)
    for e in data if isinstance(data, list) else [data]:
        files = e.get("LicenseFile", [])
        for f in files if isinstance(files, list) else [files]:
            if f:
                os.makedirs(os.path.join(out, d, os.path.dirname(f)), exist_ok=True)
                shutil.copy(os.path.join(src, d, f), os.path.join(out, d, f))
    os.makedirs(os.path.join(out, d), exist_ok=True)
    shutil.copy(os.path.join(src, rel), os.path.join(out, rel))
' "$src" "$notices"
printf 'qt6-base %s\n%s\n' "$version" "${options[*]}" > "$prefix/share/morvast/source.txt"
echo "$want" > "$cache/.complete"
log "built in $(( $(date +%s) - start )) s"
echo "$prefix"
