#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package installed for real (needs root; CI runs it): made by
# tools/package.sh, installed with apt, which resolves its dependencies from
# Debian's archive, started as the menu and a terminal start it, then purged
# without a trace.
# The package is purged on every exit, failed ones included: the machine is
# reused by later work.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "$(id -u)" -eq 0 ] || { echo "package: needs root (apt-get install)" >&2; exit 2; }
fail() { echo "package: $*" >&2; exit 1; }
home=$(mktemp -d)
cleanup() {
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq morvast >/dev/null 2>&1 || true
    rm -rf "$home"
}
trap cleanup EXIT
cleanup # a package left by an earlier run that was killed
home=$(mktemp -d)

bash tools/package.sh
deb=$(ls build/morvast_*_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 fonts-liberation qt6-translations-l10n; do
    grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done
mapfile -t files < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|')
[ ${#files[@]} -gt 0 ] || fail "an empty package"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
for f in "${files[@]}"; do [ -e "$f" ] || fail "not installed: $f"; done
[ -x /usr/games/morvast ] && [ -x /usr/libexec/morvast/morvast ] || fail "no morvast in /usr/games and /usr/libexec/morvast"
grep -qx 'Exec=morvast' /usr/share/applications/morvast.desktop || fail "desktop entry"
desktop-file-validate /usr/share/applications/morvast.desktop
appstreamcli validate --no-net /usr/share/metainfo/morvast.metainfo.xml >/dev/null
man -w 6 morvast >/dev/null 2>&1 || [ -f /usr/share/man/man6/morvast.6.gz ] || fail "no manual page"

# Started as the menu starts it (its Exec on a PATH with /usr/games), and as
# `morvast` typed in a terminal in some other folder: the game runs in the
# player's data folder both ways, so both find the same collections.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/morvast.desktop)
PATH=/usr/games:$PATH bash tests/e2e/runs-in-data.sh "$(PATH=/usr/games:$PATH command -v "$exec_line")" /usr/libexec/morvast/morvast "$home" \
    || fail "the menu's command"
bash tests/e2e/runs-in-data.sh /usr/games/morvast /usr/libexec/morvast/morvast "$home" || fail "the terminal's command"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq morvast >/dev/null
dpkg-query -W morvast >/dev/null 2>&1 && [ "$(dpkg-query -W -f='${Status}' morvast)" != "unknown ok not-installed" ] \
    && fail "still known to dpkg: $(dpkg-query -W -f='${Status}' morvast)"
for f in "${files[@]}"; do [ ! -e "$f" ] || fail "left after purge: $f"; done
for d in /usr/share/doc/morvast; do [ ! -e "$d" ] || fail "left after purge: $d"; done
echo "package: ${#files[@]} files installed, the game came up, nothing left after purge"
