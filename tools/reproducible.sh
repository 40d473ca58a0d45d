#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same commit, built again later in another folder, gives the same bytes:
#   tools/reproducible.sh build DIR     clones this commit into DIR and makes
#                                       the Debian package and the site there
#   tools/reproducible.sh compare DIR   compares them with this tree's own
#                                       (build/*.deb, build-web/site), and shows
#                                       any difference with diffoscope, and
#                                       looks in every download for a folder of
#                                       this machine: the checkouts, the Qts'
#                                       caches and the folders they were built in
# Both trees take their dates from the last commit (SOURCE_DATE_EPOCH).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
mode=$1 dir=$2
again=$dir/elsewhere
case $mode in
build)
    rm -rf "$again"
    git clone -q "$top" "$again"
    git -C "$again" checkout -q "$(git rev-parse HEAD)"
    cd "$again"
    bash tools/package.sh >"$dir/package.log" 2>&1 || { cat "$dir/package.log"; exit 1; }
    bash tools/web.sh >"$dir/web.log" 2>&1 || { cat "$dir/web.log"; exit 1; }
    echo "reproducible: built again in $again"
    ;;
compare)
    version=$(bash tools/version.sh)
    deb=build/morvast_${version}_amd64.deb
    bad=0
    show() { command -v diffoscope >/dev/null && diffoscope --exclude-directory-metadata=yes --text - "$1" "$2" | head -n 200 || true; }
    if cmp -s "$deb" "$again/$deb"; then
        echo "reproducible: $(basename "$deb") is the same, $(sha256sum <"$deb" | cut -c1-16)…"
    else
        echo "reproducible: $(basename "$deb") differs between $top and $again" >&2
        show "$deb" "$again/$deb" >&2
        bad=1
    fi
    if diff -r build-web/site "$again/build-web/site" >/dev/null; then
        echo "reproducible: the site is the same, $(find build-web/site -type f | wc -l) files"
    else
        echo "reproducible: the site differs between $top and $again" >&2
        show build-web/site "$again/build-web/site" >&2
        bad=1
    fi
    # Two builds here share the Qts, so only this finds a machine's folder
    # that another machine's build would not have.
    source tools/roots.sh
    unpacked=$(mktemp -d)
    trap 'rm -rf "$unpacked"' EXIT
    dpkg-deb -x "$deb" "$unpacked/deb"
    places=("$unpacked/deb" build-web/site)
    [ -d build-windows/stage ] && places+=(build-windows/stage)
    for folder in "$top/" "$again/" "$roots/" /morvast-qt.; do
        if found=$(grep -rlaF -- "$folder" "${places[@]}"); then
            echo "reproducible: these downloads name $folder, a folder of this machine:" >&2
            echo "$found" | sed "s|^$unpacked/||" >&2
            bad=1
        fi
    done
    [ "$bad" = 1 ] || echo "reproducible: no download names a folder of this machine"
    exit "$bad"
    ;;
*)
    echo "usage: $0 build|compare DIR" >&2
    exit 2
    ;;
esac
