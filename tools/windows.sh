#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Morvast for 64-bit Windows on this Debian machine and makes what a
# player downloads, in build-windows/:
#   morvast-VERSION-windows-x86_64.zip   the game, ready to run once extracted
#   morvast-VERSION-setup.exe            an installer for the current user
# The cross Qt comes from tools/cross-qt.sh (built once, then cached).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
bash tools/deps.sh windows
export MORVAST_QT_WINDOWS=$(bash tools/cross-qt.sh)
qt=$MORVAST_QT_WINDOWS

# The picture generator runs at build time, on this machine.
cmake --preset default -DMORVAST_WERROR="${MORVAST_WERROR:-OFF}" >/dev/null
cmake --build --preset default --target morvast-artgen -j"$(nproc)" >/dev/null
cmake --preset windows -DMORVAST_WERROR="${MORVAST_WERROR:-OFF}" >/dev/null
cmake --build --preset windows -j"$(nproc)"

version=$(bash tools/version.sh)
out=$top/build-windows
name=morvast-$version-windows-x86_64
stage=$out/stage/$name
rm -rf "$out/stage"
mkdir -p "$stage"/{platforms,styles,imageformats,translations,licences}
strip=x86_64-w64-mingw32-strip
cxx=x86_64-w64-mingw32-g++-posix
install -m644 "$out/morvast.exe" "$stage/"
for dll in Qt6Core Qt6Gui Qt6Widgets; do install -m644 "$qt/bin/$dll.dll" "$stage/"; done
install -m644 "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
install -m644 "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# JPEG for the reward pictures and the cover, ICO for the window icon; PNG is
# built into Qt6Gui.
for f in qjpeg qico; do install -m644 "$qt/plugins/imageformats/$f.dll" "$stage/imageformats/"; done
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    install -m644 "$($cxx -print-file-name=$dll)" "$stage/"
done
$strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
# Qt's own texts (the buttons of its dialogs) in each language the game
# speaks but English, Qt's own; a .qm file is the same on every platform. Qt
# takes the folder of Qt6Core.dll as its prefix.
for catalogue in translations/morvast_*.ts; do
    language=$(basename "$catalogue" .ts); language=${language#morvast_}
    [ "$language" = en ] && continue
    qt_texts=/usr/share/qt6/translations/qtbase_$language.qm
    [ -f "$qt_texts" ] && install -m644 "$qt_texts" "$stage/translations/"
done

# Licences: the game's, Qt's (LGPL-3.0) with the notices of the code built
# into its DLLs, and the MinGW runtime's; and where Qt's source is.
lic=$stage/licences
install -m644 LICENSES/GPL-3.0-or-later.txt "$lic/Morvast-GPL-3.0-or-later.txt"
cp -r "$qt/share/morvast/notices" "$lic/Qt"
install -m644 /usr/share/doc/gcc-mingw-w64-base/copyright "$lic/GCC-runtime-copyright.txt"
install -m644 /usr/share/doc/mingw-w64-common/copyright "$lic/MinGW-w64-winpthreads-copyright.txt"
{
    echo "Morvast $version for Windows"
    echo
    echo "Qt (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the plugins) is used under the"
    echo "GNU Lesser General Public License, version 3 (licences/Qt/LICENSES/LGPL-3.0-only.txt)."
    echo "It was built from Debian's source package, which Debian keeps available:"
    echo "  $(head -n 1 "$qt/share/morvast/source.txt")"
    echo "  (apt-get source qt6-base=VERSION, with a deb-src line for Debian 12)"
    echo "configured for x86_64-w64-mingw32 with the options:"
    tail -n +2 "$qt/share/morvast/source.txt" | tr ' ' '\n' | sed 's/^/  /'
    echo "You may replace those DLLs with your own build of the same Qt version."
    echo
    echo "The GCC runtime (libstdc++-6.dll, libgcc_s_seh-1.dll) is under the GPL-3.0 with"
    echo "the GCC Runtime Library Exception; winpthreads (libwinpthread-1.dll) under the"
    echo "MIT-style licence in MinGW-w64-winpthreads-copyright.txt."
} | sed 's/$/\r/' >"$lic/README.txt"

(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$out/$name.files"
# The files in a fixed order, with the last commit's time (or a release's
# SOURCE_DATE_EPOCH), in the zip and in the installer alike: the same source
# gives the same bytes.
stamp=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
find "$out/stage" -exec touch -h -d "@$stamp" {} +
rm -f "$out/$name.zip"
(cd "$out/stage" && find "$name" | LC_ALL=C sort | zip -q -X -9 "$out/$name.zip" -@)
echo "windows: $out/$name.zip ($(du -k "$out/$name.zip" | cut -f1) KiB)"

# The uninstaller removes exactly what was installed.
{
    (cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g') | LC_ALL=C sort | sed 's|^|    Delete "$INSTDIR\\|; s|$|"|'
    (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g') | LC_ALL=C sort -r | sed 's|^|    RMDir "$INSTDIR\\|; s|$|"|'
} >"$out/uninstall.nsh"
# The welcome and finish pages' side picture, drawn from the game's art, one a language.
art=$(mktemp -d)
QT_QPA_PLATFORM=offscreen build/tools/artgen/morvast-artgen --scale 1 --installer-side "$out/installer-side.bmp" "$art" >/dev/null 2>&1
rm -rf "$art"
# The installer keeps the picture's file time, as it does every file's.
touch -d "@$stamp" "$out"/installer-side*.bmp
# The installer speaks each language that the game has a catalogue for.
perl tools/catalogues.pl nsis packaging/windows/morvast.nsi translations/morvast_*.ts >"$out/languages.nsh"
makensis -V2 -DVERSION="$version" -DSIDE="$out/installer-side.bmp" -DSIDE_STEM="$out/installer-side" -DSTAGE="$stage" -DOUTFILE="$out/morvast-$version-setup.exe" \
    -DICON="$out/src/morvast.ico" -DUNINSTALL_LIST="$out/uninstall.nsh" -DLANGUAGES="$out/languages.nsh" packaging/windows/morvast.nsi
echo "windows: $out/morvast-$version-setup.exe ($(du -k "$out/morvast-$version-setup.exe" | cut -f1) KiB)"
