# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tools/cross-qt.sh and tools/web-qt.sh, after tools/deps.sh: a
# qt6-base built from Debian's own source package of the Qt that this machine
# has, kept in a cache folder whose stamp, written last, names everything that
# changes what is built. The host Qt must be the same version: its moc, rcc
# and uic serve the build.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")
# Parts of Qt that the game never uses, left out of both builds so that a CI
# run from cold caches spends less time compiling them.
qt_unused=()
for feature in \
    graphicsview style_stylesheet calendarwidget datetimeedit dockwidget \
    colordialog filedialog fontdialog fontcombobox progressdialog inputdialog \
    errormessage wizard textbrowser undoview lcdnumber dial keysequenceedit \
    splashscreen toolbox columnview tablewidget treewidget datawidgetmapper \
    syntaxhighlighter commandlinkbutton fscompleter \
    pdf textodfwriter textmarkdownreader textmarkdownwriter movie \
    undocommand undostack undogroup systemtrayicon \
    sharedmemory systemsemaphore transposeproxymodel concatenatetablesproxymodel \
    concurrent; do
    qt_unused+=("-DFEATURE_$feature=OFF")
done
qt_build_folder=/build/qt
qt_log() { echo "$(basename "$0" .sh): $*" >&2; }

# qt_lock CACHE: holds CACHE's lock until the script ends, so that a second
# caller (CI starts the builds early, in the background) waits for the first
# build instead of starting its own, then finds it cached.
qt_lock() {
    mkdir -p "$(dirname "$1")"
    exec 9>"$1.lock"
    flock 9
}

# qt_cached CACHE WANT: prints the prefix and succeeds when CACHE holds a
# complete build stamped WANT.
qt_cached() {
    [ -f "$1/.complete" ] && [ "$(cat "$1/.complete")" = "$2" ] || return 1
    qt_log "cached: $1/qt"
    echo "$1/qt"
}

# qt_source WORK: unpacks the source into WORK and prints its folder. It comes
# through apt, from the archives the machine already uses, with a sources list
# and package lists of our own: the machine's apt stays as it was.
qt_source() {
    local work=$1 codename f src
    mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial"
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && grep -q "Suites:.*$codename" "$f" && sed 's/^Types:.*/Types: deb-src/' "$f" > "$work/apt/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] && grep -E "^deb [^#]*$codename" "$f" | sed 's/^deb /deb-src /' >> "$work/apt/sources.list.d/lines.list" || true
    done
    local apt_own=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
                   -o "Dir::State::Lists=$work/apt/lists")
    apt-get "${apt_own[@]}" update -qq >&2
    (cd "$work" && apt-get "${apt_own[@]}" source -qq "qt6-base=$qt_version" >&2)
    src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$src" ] || { qt_log "no source unpacked"; return 1; }
    echo "$src"
}

# qt_notices SRC OUT: what a player may ask for under the LGPL, and the notices
# of the code built into Qt: Qt's licences, each qt_attribution.json with the
# files it names.
qt_notices() {
    mkdir -p "$2"
    cp -r "$1/LICENSES" "$2/"
    (cd "$1" && find . -name qt_attribution.json -not -path '*/tests/*' -not -path '*/examples/*') |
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
' "$1" "$2"
}

# How a Qt is made the same on every machine, part of both caches' stamps:
# the build folder, random, is mapped away in what the compiler writes and in
# the installed text files; the prefix compiled in is a fixed one, whatever
# folder holds the caches; rcc's dates come from the source package.
qt_same_everywhere="build folder as $qt_build_folder; prefix /opt/morvast/<cache>; dates of the source"

# qt_build CACHE WANT TOOLCHAIN_FILE [CMAKE_OPTION ...]: configures, builds and
# installs into CACHE/qt (the caller has made CACHE afresh), with the
# licences and the source's version and options in CACHE/qt/share/morvast,
# then stamps CACHE with WANT and prints the prefix.
qt_build() {
    local cache=$1 want=$2 toolchain=$3 start work src prefix dated
    shift 3
    start=$(date +%s)
    work=$(mktemp -d "${TMPDIR:-/var/tmp}/morvast-qt.XXXXXX")
    # shellcheck disable=SC2064 # the folder is known now
    trap "rm -rf '$work'" EXIT
    src=$(qt_source "$work")
    # A caller may change the source first (its changes are part of WANT).
    if declare -F qt_adapt >/dev/null; then qt_adapt "$src"; fi
    prefix=/opt/morvast/$(basename "$cache")
    dated=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)
    SOURCE_DATE_EPOCH=$dated \
    CFLAGS="-ffile-prefix-map=$work=$qt_build_folder" CXXFLAGS="-ffile-prefix-map=$work=$qt_build_folder" \
    cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$qt_host_cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@" > "$work/configure.log" 2>&1 \
        || { tail -n 60 "$work/configure.log" >&2; return 1; }
    qt_log "configured in $(( $(date +%s) - start )) s"
    SOURCE_DATE_EPOCH=$dated cmake --build "$work/build" --parallel "$(nproc)" > "$work/build.log" 2>&1 \
        || { grep -B5 -A20 -m3 'error:' "$work/build.log" >&2; tail -n 40 "$work/build.log" >&2; return 1; }
    DESTDIR="$work/stage" cmake --install "$work/build" > /dev/null
    mv "$work/stage$prefix" "$cache/qt"
    # qmake's and pkg-config's files name the build folder, gone after this.
    grep -rlIZ -- "$work" "$cache/qt" | xargs -0r sed -i "s|$work|$qt_build_folder|g"
    qt_notices "$src" "$cache/qt/share/morvast/notices"
    printf 'qt6-base %s\n%s\n' "$qt_version" "$*" > "$cache/qt/share/morvast/source.txt"
    echo "$want" > "$cache/.complete"
    qt_log "built in $(( $(date +%s) - start )) s"
    echo "$cache/qt"
}
