#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every download of a release, in dist/: the Debian package, the Windows zip
# and installer, the site as a zip for any static host, and SHA256SUMS. Built
# by the scripts CI runs, with every date taken from the last commit
# (SOURCE_DATE_EPOCH), so that two runs from clean clones give the same bytes.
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
echo "release: $dist"
cat "$dist/SHA256SUMS"
