#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every download of a release, in dist/: the Debian package, the Windows zip
# and installer, the site as a zip for any static host, and SHA256SUMS. Built
# by the scripts CI runs, with every date taken from the last commit
# (SOURCE_DATE_EPOCH), so that two runs from clean clones give the same bytes;
# beside them, built-with.txt names the versions of what made them.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export TZ=UTC LC_ALL=C.UTF-8
umask 022
version=$(bash tools/version.sh)

bash tools/deps.sh release
bash tools/package.sh
bash tools/windows.sh
bash tools/web.sh

dist=$top/dist
rm -rf "$dist"
mkdir -p "$dist"
cp "build/morvast_${version}_amd64.deb" "$dist/"
cp "build-windows/morvast-$version-windows-x86_64.zip" "build-windows/morvast-$version-setup.exe" "$dist/"
# The site in one folder of the zip, its files in a fixed order with the
# commit's time.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp -r build-web/site "$stage/morvast-$version-web"
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$stage" && find "morvast-$version-web" | LC_ALL=C sort | zip -q -X -9 "$dist/morvast-$version-web.zip" -@)
(cd "$dist" && sha256sum -- *.deb *.zip *.exe >SHA256SUMS)
# The packages whose versions shape those bytes: the compilers, the tools and
# the libraries that draw, compress and pack. A machine whose sums differ from
# the recorded ones compares this list first.
owner() { # FILE: its package, also where /bin is /usr/bin
    local name
    for name in "$1" "${1#/usr}"; do
        dpkg-query -S "$name" 2>/dev/null | sed -n '1s/[:,].*//p' | grep . && return
    done
    return 0
}
shaping=()
for tool in g++ x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-ld emcc node cmake ninja \
            makensis convert icotool zip gzip brotli dpkg-deb; do
    # Every copy on the PATH: a wrapper first may hand on to the real one.
    for where in $(type -aP "$tool"); do shaping+=("$(readlink -f "$where")"); done
done
# Read whole, then searched: awk leaving a pipe early would end the script
# through ldconfig's SIGPIPE (pipefail) where the cache is large.
libraries=$(ldconfig -p)
for lib in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libfreetype.so.6 libharfbuzz.so.0 \
           libfontconfig.so.1 libjpeg.so.62 libpng16.so.16 libz.so.1 libstdc++.so.6; do
    where=$(awk -v lib="$lib" '$1 == lib && /x86-64/ { print $NF; exit }' <<<"$libraries")
    [ -n "$where" ] && shaping+=("$(readlink -f "$where")")
done
shaping+=(/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
          /usr/x86_64-w64-mingw32/include/windows.h)
for file in "${shaping[@]}"; do owner "$file"; done |
    LC_ALL=C sort -u | xargs dpkg-query -W -f='${Package} ${Version}\n' >"$dist/built-with.txt"
# Done only when every download is there with its sum and the list.
for file in "morvast_${version}_amd64.deb" "morvast-$version-windows-x86_64.zip" "morvast-$version-setup.exe" \
            "morvast-$version-web.zip" SHA256SUMS built-with.txt; do
    [ -s "$dist/$file" ] || { echo "release: $dist/$file was not written" >&2; exit 1; }
done
(cd "$dist" && sha256sum --quiet -c SHA256SUMS)
echo "release: $dist"
cat "$dist/SHA256SUMS"
