#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building needs and builds into build/ (the default preset).
# MORVAST_WERROR=ON makes every warning an error, as in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh "${MORVAST_DEPS:-build}"
cmake --preset default -DMORVAST_WERROR="${MORVAST_WERROR:-OFF}" >/dev/null
cmake --build --preset default -j"$(nproc)"
