#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies what a player may ask for under the LGPL, and the notices of the code
# built into Qt, from Qt's source to OUT: Qt's licences, and each
# qt_attribution.json with the files it names.
#   tools/qt-notices.sh SRC OUT
set -euo pipefail
src=$1 notices=$2
mkdir -p "$notices"
cp -r "$src/LICENSES" "$notices/"
(cd "$src" && find . -name qt_attribution.json -not -path '*/tests/*' -not -path '*/examples/*') |
python3 -c '
import json, os, shutil, sys
src, out = sys.argv[1], sys.argv[2]
for rel in sys.stdin.read().split():
    d = os.path.dirname(rel)
    data = json.loads(open(os.path.join(src, rel), encoding="utf-8").read(), strict=False)
    for e in data if isinstance(data, list) else [data]:
        files = e.get("LicenseFile", [])
        for f in files if isinstance(files, list) else [files]:
            if f:
                os.makedirs(os.path.join(out, d, os.path.dirname(f)), exist_ok=True)
                shutil.copy(os.path.join(src, d, f), os.path.join(out, d, f))
    os.makedirs(os.path.join(out, d), exist_ok=True)
    shutil.copy(os.path.join(src, rel), os.path.join(out, rel))
' "$src" "$notices"
