# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tools/test-web.sh and tools/bench-web.sh.
# serve DIR LOG: serves DIR on 127.0.0.1 at a free port, which the server
# itself picks and names; sets `port`, and `server` (its process, stopped when
# the script exits).
serve() {
    # The log exists before the server is started: on a busy machine its
    # redirection may come after the first look for the port, whose failed
    # read would end a script that stops at the first error.
    : >"$2"
    python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$1" >"$2" 2>&1 &
    server=$!
    trap 'kill $server 2>/dev/null || true' EXIT
    port=""
    for _ in $(seq 100); do
        port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$2" | head -n 1)
        [ -n "$port" ] && return 0
        sleep 0.1
    done
    echo "serve: the server did not start" >&2
    cat "$2" >&2
    return 1
}
