#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version is written once, in CMakeLists.txt's project(VERSION); the build
# carries it into the package, the executables, the installer and the site.
# The Debian changelog and the AppStream releases are written by hand: their
# latest entries must name the same version.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(bash tools/version.sh)
changelog=$(sed -n '1s/^morvast (\([^)]*\)).*/\1/p' packaging/changelog)
appstream=$(grep -o '<release version="[^"]*"' packaging/morvast.metainfo.xml | head -n 1 | cut -d'"' -f2)
bad=0
for pair in "packaging/changelog:$changelog" "packaging/morvast.metainfo.xml:$appstream"; do
    if [ "${pair#*:}" != "$version" ]; then
        echo "version: CMakeLists.txt says $version, the latest entry of ${pair%%:*} says '${pair#*:}'" >&2
        bad=1
    fi
done
[ "$bad" = 0 ] && echo "version: $version everywhere"
exit "$bad"
