#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game in Release with Debian's hardening flags and makes the
# Debian package build/morvast_VERSION_ARCH.deb, then runs lintian on it.
# Installs what making the package needs (dpkg-dev and file for the
# dependency scan, lintian).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh build
missing=()
for p in dpkg-dev file lintian; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build --preset package -j"$(nproc)"
rm -f build-deb/morvast_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
mkdir -p build
deb=$(ls build-deb/morvast_*.deb)
cp "$deb" build/
deb=build/$(basename "$deb")
echo "package: $deb"
lintian --fail-on error --display-info "$deb"
