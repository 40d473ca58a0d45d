#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh X server (Xvfb) with the openbox window manager,
# which draws a title bar and borders around top-level windows.
#   under_wm.sh COMMAND [ARGS...]
set -euo pipefail
if [ -z "${UNDER_WM_INNER:-}" ]; then
    exec env UNDER_WM_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 & wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# Until openbox owns the screen, a new window would get no frame.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
unset QT_QPA_PLATFORM
"$@"
