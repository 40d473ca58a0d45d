# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that keep a Qt in a cache: sets `roots`, the folder of
# the caches. $MORVAST_ROOTS when set; else /var/cache/morvast-ci where it can
# be written (as root, or made once and given to the user); else a folder the
# user owns, so that the Qts build and are found without root.
if [ -n "${MORVAST_ROOTS:-}" ]; then
    roots=$MORVAST_ROOTS
elif [ -w /var/cache/morvast-ci ] || { [ ! -e /var/cache/morvast-ci ] && [ -w /var/cache ]; }; then
    roots=/var/cache/morvast-ci
else
    roots=${XDG_CACHE_HOME:-$HOME/.cache}/morvast-ci
fi
