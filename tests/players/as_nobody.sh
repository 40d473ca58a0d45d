#!/usr/bin/env bash
# Runs a test as an unprivileged user, so that file permissions stop it:
# through setpriv when started as root, as it is otherwise.
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then
    exec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp TMPDIR=/tmp "$@"
fi
exec "$@"
