#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test command in a bare Debian root of another release, made with
# debootstrap from Debian's archive, as a player's fresh machine would be.
# Needs root. Tests what is committed (a clone of HEAD).
#   tools/test-in-debian.sh [RELEASE]      (default: trixie, Debian 13)
#   tools/test-in-debian.sh RELEASE ci     the whole of .ci/run there instead,
#                                          as on a contributor's fresh machine
# MORVAST_EXTRA_PACKAGES names packages a developer's machine may have beside
# (qtbase5-dev-tools, whose qtchooser lupdate must not be taken for Qt 6's);
# with them the README's play command is started too, offscreen, for a while.
# The root is kept in $MORVAST_ROOTS (default /var/cache/morvast-ci), so that a
# second run does not fetch it again; it is made afresh when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
release=${1:-trixie}
what=${2:-test}
roots=${MORVAST_ROOTS:-/var/cache/morvast-ci}
root=$roots/$release
[ "$(id -u)" -eq 0 ] || { echo "test-in-debian: needs root (chroot, mounts)" >&2; exit 2; }
command -v debootstrap >/dev/null || {
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
}

if [ ! -e "$root/.complete" ]; then
    echo "test-in-debian: making a $release root in $root"
    rm -rf "$root.new"
    mkdir -p "$roots"
    debootstrap --variant=minbase "$release" "$root.new" http://deb.debian.org/debian >/dev/null
    rm -rf "$root"
    mv "$root.new" "$root"
    touch "$root/.complete"
fi

unmount() {
    for m in sys dev proc; do
        mountpoint -q "$root/$m" && umount -R -l "$root/$m"
    done
    true
}
trap unmount EXIT
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount --rbind /sys "$root/sys"
mount --make-rslave "$root/sys"
cp /etc/resolv.conf "$root/etc/resolv.conf"

rm -rf "$root/work/morvast"
mkdir -p "$root/work"
git clone -q --no-hardlinks "$PWD" "$root/work/morvast"
start=$(date +%s)
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 CI="${CI:-}" MORVAST_WERROR="${MORVAST_WERROR:-OFF}" MORVAST_SANITIZE="${MORVAST_SANITIZE:-ON}" \
        bash -c "$1"
}
if [ -n "${MORVAST_EXTRA_PACKAGES:-}" ]; then
    in_root "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $MORVAST_EXTRA_PACKAGES >/dev/null"
fi
if [ "$what" = ci ]; then
    # A machine that cloned the project has git; nothing else is there.
    in_root 'command -v git >/dev/null || { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git ca-certificates >/dev/null; }'
    in_root 'cd /work/morvast && CI=true bash .ci/run'
else
    in_root 'cd /work/morvast && bash tools/test.sh'
fi
if [ -n "${MORVAST_EXTRA_PACKAGES:-}" ]; then
    # From a clean tree, as a player's first command; the game stays up until
    # it is closed, so the game itself up for a while is a pass (play.sh
    # becomes the game when it has built it).
    in_root 'cd /work/morvast && rm -rf build && { QT_QPA_PLATFORM=offscreen bash tools/play.sh >/tmp/play.log 2>&1 & p=$!; }
        for _ in $(seq 1800); do
            [ "$(readlink /proc/$p/exe)" = /work/morvast/build/src/morvast ] && break
            kill -0 $p 2>/dev/null || { cat /tmp/play.log; exit 1; }; sleep 1
        done
        sleep 5
        [ "$(readlink /proc/$p/exe)" = /work/morvast/build/src/morvast ] || { cat /tmp/play.log; exit 1; }
        kill $p'
    echo "test-in-debian: the play command built and started the game beside $MORVAST_EXTRA_PACKAGES"
fi
echo "test-in-debian: $release ${what/test/the test command} passed in $(( $(date +%s) - start )) s"
