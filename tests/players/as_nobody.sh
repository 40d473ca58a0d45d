#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as an unprivileged user, so that file permissions stop
# it: through setpriv when started as root, as it is otherwise. The program is
# copied to a folder that user can reach, since the build may lie in one that
# only root can enter.   as_nobody.sh PROGRAM [ARGS...]
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
program=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
cp "$program" "$dir/"
chmod 755 "$dir/$(basename "$program")"
cd "$dir"
setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$dir" TMPDIR=/tmp "$dir/$(basename "$program")" "$@"
