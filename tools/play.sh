#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts the game. Saves go to save/ below
# the folder the game starts in: here, the repository's top.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec ./build/src/morvast
