#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for WebAssembly with Debian's Emscripten, from Debian's own source
# package of the Qt that this machine has, and keeps it in a cache:
#   tools/web-qt.sh            prints the prefix of the web Qt (building it
#                              only when the cache lacks a complete one)
# The cache is qt6-wasm in the caches' folder (tools/roots.sh), reused
# only when its stamp, written last, names the same source version, Emscripten
# version and options. Static and single-threaded, with only what the game
# needs: Core, Gui, Widgets, the wasm platform, JPEG and ICO.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/tools/roots.sh"
cache=$roots/qt6-wasm
bash "$top/tools/deps.sh" web >&2
source "$top/tools/qt-lib.sh"
emversion=$(dpkg-query -W -f='${Version}' emscripten)

options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_thread=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
    -DFEATURE_widgets=ON -DFEATURE_gif=OFF -DFEATURE_jpeg=ON -DFEATURE_ico=ON
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_fontconfig=OFF -DFEATURE_pkg_config=OFF
    # Built for size: a phone's first visit is mostly the download. With SSE2
    # on, Qt for WebAssembly adds -O2 and SIMD to everything built against it,
    # which undoes the size flags; without, it draws through its plain code,
    # the same pixels on every screen in all three engines.
    -DFEATURE_optimize_size=ON -DFEATURE_sse2=OFF
)
# Not reached by any screen of the game in a browser, so left out of its Qt:
# a file-type database, XML, item views other than lists, status bars, spin
# boxes and progress bars, the Windows style and calendars other than the
# Gregorian. (Sliders stay: a scroll bar is one.)
for feature in \
    mimetype_database xmlstream tableview treeview \
    statusbar spinbox progressbar style_windows \
    hijricalendar islamiccivilcalendar jalalicalendar image_heuristic_mask; do
    options+=("-DFEATURE_$feature=OFF")
done
options+=("${qt_unused[@]}")

# What the first visit downloads is mostly Qt's own, and some of it no screen
# draws. Of its three faces only DejaVu Sans is drawn (the face of the
# game's controls and of what a player types), so it is cut down to Latin
# and Cyrillic (packaging/web/qt-face.unicodes), checked to draw and lay them
# out as the whole face does, and the other two are left out; of the style's
# pictures only the title bar's are kept; HarfBuzz's function names, used by
# its debug traces alone, are left out, and so are its parts that these faces
# never use. The changes are written for Debian 12's Qt 6.4, where a source
# not as expected fails the build; another Qt keeps what does not match.
qt_adapt() {
    local src=$1
    pyftsubset "$src/src/3rdparty/wasm/DejaVuSans.ttf" --output-file="$src/DejaVuSans.ttf" \
        --unicodes="$(cat "$top/packaging/web/qt-face.unicodes")" --layout-features='*' --notdef-outline
    "$top/tools/face-check.py" "$src/src/3rdparty/wasm/DejaVuSans.ttf" "$src/DejaVuSans.ttf" "$top"/translations/*.ts
    mv "$src/DejaVuSans.ttf" "$src/src/3rdparty/wasm/DejaVuSans.ttf"
    python3 - "$src" "$([[ $qt_version == 6.4.* ]] && echo strict)" <<'PY'
import re, sys
src, strict = sys.argv[1], sys.argv[2] == "strict"
def unexpected(what):
    if strict:
        sys.exit(f"web-qt.sh: not as expected: {what}")
    print(f"web-qt.sh: left as it is: {what}", file=sys.stderr)
def change(path, old, new, count=1):
    path = f"{src}/{path}"
    text = open(path, encoding="utf-8").read()
    if text.count(old) != count:
        return unexpected(f"{path}: {old!r}")
    open(path, "w", encoding="utf-8").write(text.replace(old, new))
wasm = "src/plugins/platforms/wasm"
change(f"{wasm}/CMakeLists.txt", '    "${QtBase_SOURCE_DIR}/src/3rdparty/wasm/Vera.ttf"\n', "")
change(f"{wasm}/CMakeLists.txt", '    "${QtBase_SOURCE_DIR}/src/3rdparty/wasm/DejaVuSansMono.ttf"\n', "")
# The faces are loaded until the first one missing: go on past it.
change(f"{wasm}/qwasmfontdatabase.cpp", "            break;\n", "            continue;\n")
widgets = f"{src}/src/widgets/CMakeLists.txt"
text = open(widgets, encoding="utf-8").read()
kept = re.compile(r'"styles/images/(titlebar-[a-z]+-\d+|fusion_groupbox)\.png"')
def keep(m):
    lines = [l for l in m.group(2).splitlines(True) if kept.search(l)]
    return m.group(1) + "".join(lines) + m.group(3)
changed, n = re.subn(r'(set\(qstyle_resource_files\n)(.*?)(\))', keep, text, flags=re.S)
if n != 1:
    unexpected("the style's pictures' list")
else:
    text = changed
# The Mac style's pictures go with their list.
changed, n = re.subn(r'\n *set\(qstyle1_resource_files\n.*?\)\n\s*qt_internal_add_resource\(Widgets "qstyle1".*?\n\s*\)\n',
                     "\n", text, flags=re.S)
if n != 1:
    unexpected("the Mac style's pictures' list")
else:
    text = changed
open(widgets, "w", encoding="utf-8").write(text)
# Two private headers had QHash only through headers of what is left out.
for header in ("src/widgets/styles/qcommonstyle_p.h", "src/widgets/styles/qpixmapstyle_p_p.h"):
    change(header, "QT_BEGIN_NAMESPACE\n", "#include <QtCore/qhash.h>\n\nQT_BEGIN_NAMESPACE\n")
change("src/3rdparty/harfbuzz-ng/src/hb.hh", "#define HB_FUNC __PRETTY_FUNCTION__\n", '#define HB_FUNC ""\n')
# Nor its parts for fonts of other kinds (Apple's tables, CFF outlines,
# colour, bitmaps, mathematics) and for debugging: the faces are TrueType.
lean = "".join(f"#define HB_NO_{part}\n" for part in (
    "AAT", "CFF", "COLOR", "BITMAP", "MATH", "META", "STYLE", "NAME", "OT_FONT_GLYPH_NAMES", "DRAW",
    "LAYOUT_UNUSED", "BUFFER_SERIALIZE", "BUFFER_MESSAGE", "BUFFER_VERIFY", "GETENV", "MMAP", "OPEN"))
change("src/3rdparty/harfbuzz-ng/src/hb-config.hh", "#define HB_CONFIG_HH\n", "#define HB_CONFIG_HH\n" + lean + "#define HB_NDEBUG\n")
PY
}
want="qt6-base $qt_version; $qt_same_everywhere; emscripten $emversion; ${options[*]}; $(declare -f qt_adapt | sha256sum | cut -c1-16) $(cat "$top/packaging/web/qt-face.unicodes")"
# Qt's CMake looks for an emsdk layout ($EMSDK/.emscripten naming the root,
# emcc under it): a small one in the cache points at Debian's emcc.
export EMSDK=$cache/emsdk
# Debian 12's emcc runs its optimiser under the machine's Node, which does not
# search Debian's own modules (acorn) unless told.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
qt_lock "$cache"
qt_cached "$cache" "$want" && exit 0

qt_log "building qt6-base $qt_version for WebAssembly (emscripten $emversion) into $cache/qt"
rm -rf "$cache"
mkdir -p "$EMSDK/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$EMSDK/.emscripten"
for tool in emcc em++ emar emranlib; do ln -s "/usr/bin/$tool" "$EMSDK/upstream/emscripten/$tool"; done
ln -s /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
qt_build "$cache" "$want" /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake "${options[@]}"
