#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the version, read from the one place it is written: CMakeLists.txt's
# project(VERSION).
set -euo pipefail
sed -n 's/^project(Morvast VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
