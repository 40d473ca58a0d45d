#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh X server (Xvfb) with the openbox window manager,
# which draws a title bar and borders around top-level windows.
#   under_wm.sh COMMAND [ARGS...]
set -euo pipefail
# Xvfb takes a free display itself and names it (-displayfd): two tests that
# start at once never share one, as with xvfb-run's guess they could, and the
# second window manager then found the first one there.
xdir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$xdir/display" >"$xdir/log" 2>&1 & xvfb=$!
wm="" probe=""
# The X server is gone before the next test starts one, so that the next
# never takes the display number of a server still shutting down (whose
# clients would then reach the old server). A browser's second Orca test,
# started at once after the first on two busy cores, thrice had a window
# manager that framed nothing; if it happens again, its log is printed.
trap 'kill $wm $probe $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$xdir"' EXIT
for _ in $(seq 600); do
    [ -s "$xdir/display" ] && break
    kill -0 $xvfb 2>/dev/null || { echo "under_wm: Xvfb did not start:" >&2; cat "$xdir/log" >&2; exit 1; }
    sleep 0.1
done
[ -s "$xdir/display" ] || { echo "under_wm: Xvfb named no display within a minute" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$xdir/display")
openbox --sm-disable >"$xdir/openbox.log" 2>&1 & wm=$!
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
if [ -z "$framed" ]; then
    echo "under_wm: openbox framed no window within a minute on $DISPLAY (openbox $(kill -0 $wm 2>/dev/null && echo running || echo gone)):" >&2
    cat "$xdir/openbox.log" >&2
    xprop -root _NET_SUPPORTING_WM_CHECK >&2 || true
    exit 1
fi
unset QT_QPA_PLATFORM
"$@"
