#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Morvast for the web browser on this Debian machine: a folder that is
# a complete static site, build-web/site/ (the page, the game's script and
# WebAssembly, Qt's loader, the licences, the app's manifest and icons, and the
# service worker that keeps them all for starting offline). Serve it with
#   python3 -m http.server -d build-web/site 8000
# and open http://127.0.0.1:8000/. The web Qt comes from tools/web-qt.sh
# (built once, then cached).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
bash tools/deps.sh web
export MORVAST_QT_WEB=$(bash tools/web-qt.sh)
qt=$MORVAST_QT_WEB
# Qt's CMake wants an emsdk layout: web-qt.sh keeps one beside the Qt.
export EMSDK=$(dirname "$qt")/emsdk
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian keeps Emscripten under /usr/share, where its CMake files do not look.
export EMSCRIPTEN=/usr/share/emscripten

# The picture generator runs at build time, on this machine.
cmake --preset default -DMORVAST_WERROR="${MORVAST_WERROR:-OFF}" >/dev/null
cmake --build --preset default --target morvast-artgen -j"$(nproc)" >/dev/null
# A build folder made with another web Qt would go on finding that one.
if [ -f build-web/CMakeCache.txt ] && ! grep -q "^Qt6_DIR:PATH=$qt/lib/cmake/Qt6\$" build-web/CMakeCache.txt; then
    rm -rf build-web/CMakeCache.txt build-web/CMakeFiles
fi
cmake --preset web -DMORVAST_WERROR="${MORVAST_WERROR:-OFF}" >/dev/null
cmake --build --preset web -j"$(nproc)"

out=$top/build-web
site=$out/site
rm -rf "$site"
mkdir -p "$site/licences"
version=$(bash tools/version.sh)
# The page with its texts in every language the catalogues hold.
perl tools/catalogues.pl fill packaging/web/index.html translations/morvast_*.ts | sed "s/@VERSION@/$version/g" \
    >"$site/index.html"
# The installed app's manifest, one a language, which the page names.
install -m644 packaging/web/morvast.webmanifest "$site/"
for ts in translations/morvast_*.ts; do
    language=$(basename "$ts" .ts); language=${language#morvast_}
    [ "$language" = ru ] && continue
    perl tools/catalogues.pl manifest packaging/web/morvast.webmanifest "$ts" >"$site/morvast.$language.webmanifest"
done
install -D -m644 -t "$site/page" packaging/web/page/*.js
install -m644 "$out/src/morvast.js" "$out/src/morvast.wasm" "$out/src/qtloader.js" "$out"/cards-*.rcc "$site/"
# Qt's loader takes the module that the page began compiling as it came
# (index.html), as its own compile would: it starts only once the page's
# scripts have taken the lock, long after the file has come.
perl -0pi -e 's/(var wasmModulePromise = )(fetchCompileWasm\(applicationName \+ "\.wasm"\))\.then\(/$1(config.compiledWasm\n            ? (self.loaderSubState = "Downloading\/Compiling", setStatus("Loading"), config.compiledWasm)\n            : $2).then(/ or die "web: qtloader.js is not the loader this site changes\n"' "$site/qtloader.js"
# It also takes the runtime's script that the page's head fetched with the
# module (config.moduleSource), and starts that runtime as soon as its script
# has come, as Emscripten's own start does: only the module's instance waits
# for the compile, which the runtime's parse and first run (some 15 ms of the
# page's thread) had waited for.
perl -0pi -e '
    s/(    function fetchResource\(filePath\) \{\n        var fullPath = config\.path \+ filePath;\n        return fetch\(fullPath\)\.then\()function\(response\) \{\n(            if \(!response\.ok\) \{\n.*?\n            \}\n)        \}\);\n    \}\n/    function responded(response) {\n$2    }\n\n$1responded);\n    }\n/s
    and s/(var emscriptenModuleSourcePromise = )(fetchText\(applicationName \+ "\.js"\))\.then\(/$1(config.moduleSource\n            ? config.moduleSource.then(responded).then(function(response) { return response.text(); })\n            : $2).then(/
    and s/(\n            )(wasmModule = module;\n)/$1return $2/
    and s/        \/\/ Wait for all resources ready\n        Promise\.all\(\[emscriptenModuleSourcePromise, wasmModulePromise\]\)\.then\(function\(\)\{\n            completeLoadEmscriptenModule\(applicationName, emscriptenModuleSource, wasmModule\);/        \/\/ The runtime starts once its script has come; its instance waits for the module.\n        wasmModulePromise.catch(function() {});\n        emscriptenModuleSourcePromise.then(function(){\n            completeLoadEmscriptenModule(applicationName, emscriptenModuleSource, wasmModulePromise);/
    and s/(function completeLoadEmscriptenModule\(applicationName, emscriptenModuleSource, )wasmModule\)/$1wasmModulePromise)/
    and s/            WebAssembly\.instantiate\(wasmModule, imports\)\.then\(function\(instance\) \{\n                successCallback\(instance, wasmModule\);\n            \}, function\(error\) \{\n                handleError\(error\)\n            \}\);\n/            wasmModulePromise.then(function(wasmModule) {\n                return WebAssembly.instantiate(wasmModule, imports).then(function(instance) {\n                    successCallback(instance, wasmModule);\n                }, handleError);\n            }, handleError);\n/
    or die "web: qtloader.js is not the loader this site changes\n"' "$site/qtloader.js"
install -m644 "$out/icons/morvast-64.png" "$site/morvast.png"
# The installed app's icons, drawn from the same design.
art=$(mktemp -d)
QT_QPA_PLATFORM=offscreen build/tools/artgen/morvast-artgen --scale 1 --web-icons "$site/icons" "$art"
rm -rf "$art"

# Licences: the game's, Qt's (LGPL-3.0) with the notices of the code built
# into it, the faces', and Emscripten's runtime (its C and C++ libraries).
lic=$site/licences
install -m644 LICENSES/GPL-3.0-or-later.txt "$lic/Morvast-GPL-3.0-or-later.txt"
cp -r "$qt/share/morvast/notices" "$lic/Qt"
install -m644 /usr/share/doc/fonts-liberation/copyright "$lic/Liberation-fonts-copyright.txt"
install -m644 /usr/share/doc/emscripten/copyright "$lic/Emscripten-copyright.txt"
{
    echo "Morvast $version for the web browser"
    echo
    echo "Morvast is free software under the GNU General Public License, version 3 or"
    echo "later (Morvast-GPL-3.0-or-later.txt)."
    echo
    echo "Qt (built into morvast.wasm, and qtloader.js) is used under the GNU Lesser General"
    echo "Public License, version 3 (Qt/LICENSES/LGPL-3.0-only.txt), with the code built into"
    echo "it under the licences in Qt/. It was built from Debian's source package:"
    echo "  $(head -n 1 "$qt/share/morvast/source.txt")"
    echo "  (apt-get source qt6-base=VERSION, with a deb-src line for Debian 12)"
    echo "changed before it was built as tools/web-qt.sh (qt_adapt) changes it: its DejaVu"
    echo "Sans cut down to Latin and Cyrillic, its two other faces and the style's pictures"
    echo "but the title bar's left out, and HarfBuzz without its debugging names and its parts"
    echo "for fonts of other kinds; with Debian's emscripten $(dpkg-query -W -f='${Version}' emscripten) and the options:"
    tail -n 1 "$qt/share/morvast/source.txt" | tr ' ' '\n' | sed 's/^/  /'
    echo "Its loader, qtloader.js, is changed as tools/web.sh changes it: it takes the"
    echo "module that the page has compiled (config.compiledWasm) instead of compiling its own,"
    echo "and the runtime's script that the page has fetched (config.moduleSource), which it"
    echo "starts without waiting for the module's compile."
    echo "The game is linked statically: its object files are built from its source with"
    echo "tools/web.sh, so you may link it again with your own build of the same Qt."
    echo
    echo "The Liberation fonts 1.07 (Sans Bold; Serif Regular, Bold and Bold Italic),"
    echo "cut down to the characters of the game's texts, are under the GNU General Public License,"
    echo "version 2, with the font exceptions (Liberation-fonts-copyright.txt)."
    echo
    echo "Emscripten's runtime and its C and C++ libraries (musl, libc++, libc++abi) are"
    echo "under the licences in Emscripten-copyright.txt."
} >"$lic/README.txt"

# The service worker names the set of everything above.
bash tools/web-offline.sh "$site" >/dev/null
# Last: for hosts that serve a file's compressed copy where there is one, the
# larger files of text and code compressed beside themselves, the same bytes
# on every run (no name or date inside). They are no part of the set.
find "$site" -type f -size +8k \( -name '*.wasm' -o -name '*.js' -o -name '*.html' -o -name '*.txt' \) -print0 |
    LC_ALL=C sort -z | while IFS= read -r -d '' f; do
        gzip -9 -n -c "$f" >"$f.gz"
        brotli -q 11 -f -n -o "$f.br" "$f"
        chmod 644 "$f.br"
    done
(cd "$site" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$out/site.files"
echo "web: $site ($(du -sk --exclude='*.gz' --exclude='*.br' "$site" | cut -f1) KiB, and copies compressed for hosts)"
