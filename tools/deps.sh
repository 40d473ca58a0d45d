#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing on Debian 12 or 13, and nothing when it is all
# there already.
#   tools/deps.sh build   what building and playing need
#   tools/deps.sh test    that, and the test tools
#   tools/deps.sh windows the cross build for Windows, Wine and NSIS
#   tools/deps.sh web     the build for WebAssembly
#   tools/deps.sh web-test  that, and the browser that tests it
#   tools/deps.sh release what making the package and the zips needs, and
#                         diffoscope to show where two builds differ
# Unversioned package names throughout, so each release brings its own default.
set -euo pipefail
# Qt's translation tools (lupdate, lrelease) and their CMake functions compile
# the catalogues in.
packages=(cmake g++ make qt6-base-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-liberation)
if [ "${1:-build}" = test ]; then
    # A real window and its window manager, the desktop validators, the
    # sanitizer build (clang, its runtime, the symbolizer) and the licence check
    # (reuse, which asks git what is ignored).
    packages+=(xvfb xauth openbox xdotool x11-utils desktop-file-utils appstream
               clang libclang-rt-dev llvm reuse git libx11-dev libxdamage-dev)
    # A real screen reader, heard through its log: Orca on the AT-SPI bus of a
    # D-Bus session of the test's own, speaking through speech-dispatcher's
    # dummy module; the locales' sources, for the machine's locale it speaks in.
    packages+=(orca speech-dispatcher at-spi2-core dbus-daemon libglib2.0-bin python3 locales)
fi
if [ "${1:-build}" = windows ]; then
    # Qt's source through apt (dpkg-source unpacks it), Ninja for its build,
    # the posix-thread MinGW-w64 compiler, Wine with an X server to run the
    # tests, NSIS for the installer, icoutils for the icon (made and checked),
    # zip for the archive, ImageMagick for the installer's picture.
    packages+=(dpkg-dev ninja-build python3 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
               wine wine64 xvfb xauth xdotool x11-utils nsis icoutils zip unzip libx11-dev imagemagick)
fi
if [ "${1:-build}" = web ] || [ "${1:-build}" = web-test ]; then
    # Qt's source through apt, Ninja for its build, Debian's Emscripten,
    # fonttools to cut the faces the page carries down to Latin and Cyrillic,
    # and brotli for the copies compressed for hosts.
    packages+=(dpkg-dev ninja-build python3 emscripten fonttools brotli)
fi
if [ "${1:-build}" = web-test ]; then
    # The three engines the site is played in, driven by Node (which emscripten
    # brings): Chromium, headless; Firefox ESR and WebKitGTK's MiniBrowser with
    # its WebDriver, each on an X server of its own; Firefox over a WebSocket
    # (node-ws: Debian's Node has no client of its own). What a screen reader
    # on Linux reads of Firefox: the AT-SPI bus on a D-Bus session of the
    # test's own, its Python bindings (with Firefox's bridge to it), and a
    # window manager and xdotool, so that Firefox's window has the focus.
    packages+=(chromium nodejs node-ws firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb xauth
               python3-pyatspi at-spi2-core libatk-adaptor dbus-daemon openbox xdotool)
    # Orca, which reads the site as a blind player hears it (tests/web/orca.sh).
    packages+=(orca speech-dispatcher libglib2.0-bin x11-utils python3 locales)
fi
if [ "${1:-build}" = release ]; then
    packages+=(dpkg-dev file lintian zip diffoscope-minimal)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
