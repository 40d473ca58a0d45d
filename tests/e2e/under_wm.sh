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
probe=""
trap 'kill $wm $probe 2>/dev/null || true' EXIT
# Openbox claims the screen before it is ready to frame windows, and a window
# mapped in between may stay unframed: wait until a probe window of our own
# has its frame, with a new probe every two seconds (on two busy cores ten
# seconds were not enough).
framed=""
for _ in $(seq 30); do
    xmessage -name morvast-wm-probe -geometry +0+0 probe >/dev/null 2>&1 & probe=$!
    for _ in $(seq 40); do
        if xprop -name morvast-wm-probe _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; then framed=1; break; fi
        sleep 0.05
    done
    kill $probe 2>/dev/null || true
    wait $probe 2>/dev/null || true
    [ -n "$framed" ] && break
done
[ -n "$framed" ] || { echo "under_wm: openbox framed no window within a minute" >&2; exit 1; }
unset QT_QPA_PLATFORM
"$@"
