#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks Debian's own source package of the qt6-base that this machine has
# into WORK and prints the source folder. The source comes through apt, from
# the archives the machine already uses, with a sources list and package lists
# of our own: the machine's apt stays as it was.
#   tools/qt-source.sh WORK
set -euo pipefail
work=$1
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && grep -q "Suites:.*$codename" "$f" && sed 's/^Types:.*/Types: deb-src/' "$f" > "$work/apt/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] && grep -E "^deb [^#]*$codename" "$f" | sed 's/^deb /deb-src /' >> "$work/apt/sources.list.d/lines.list" || true
done
apt_own=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
         -o "Dir::State::Lists=$work/apt/lists")
apt-get "${apt_own[@]}" update -qq >&2
(cd "$work" && apt-get "${apt_own[@]}" source -qq "qt6-base=$version" >&2)
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$src" ] || { echo "qt-source: no source unpacked" >&2; exit 1; }
echo "$src"
