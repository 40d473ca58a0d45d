#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test: the suite as built for
# playing, then the same suite with the fuzz target under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer (clang), then the licence check.
set -euo pipefail
cd "$(dirname "$0")/.."
MORVAST_DEPS=test bash tools/build.sh
# Every catalogue up to date with the code, every text translated.
bash tools/translations.sh check
ctest --preset default -j"$(nproc)"

# MORVAST_SANITIZE=OFF leaves the sanitizer pass out (CI, where another
# release has just run it on the same code).
if [ "${MORVAST_SANITIZE:-ON}" != OFF ]; then
    cmake --preset sanitize -DMORVAST_WERROR="${MORVAST_WERROR:-OFF}" >/dev/null
    cmake --build --preset sanitize -j"$(nproc)"
    # The symbolizer names the frames, so that leak suppressions can match; some
    # releases install it only under a versioned name.
    if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ]; then
        for s in llvm-symbolizer $(compgen -c llvm-symbolizer- | sort -t- -k3 -n -r); do
            if command -v "$s" >/dev/null; then export ASAN_SYMBOLIZER_PATH=$(command -v "$s"); break; fi
        done
    fi
    ctest --preset sanitize -j"$(nproc)"
fi

reuse lint
