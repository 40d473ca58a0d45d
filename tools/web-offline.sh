#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes SITE/sw.js, the service worker that keeps the site's files as one set
# for starting offline: every file of SITE but sw.js itself and the copies
# compressed for hosts (.gz, .br), each with its SHA-256, and the set named by
# a hash of that list.
#   tools/web-offline.sh SITE
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
site=$1
list=$(cd "$site" && find . -type f ! -name sw.js ! -name '*.gz' ! -name '*.br' | sed 's|^\./||' | LC_ALL=C sort | tr '\n' '\0' | xargs -0 sha256sum)
version=$(printf '%s\n' "$list" | sha256sum | cut -c1-16)
files=$(printf '%s\n' "$list" | python3 -c '
import json, sys
print(json.dumps({l[66:]: l[:64] for l in sys.stdin.read().splitlines()}, ensure_ascii=False, indent=0, sort_keys=True))')
python3 - "$top/packaging/web/sw.js" "$site/sw.js" "$version" "$files" <<'PY'
import sys
src, out, version, files = sys.argv[1:]
text = open(src, encoding='utf-8').read().replace('@VERSION@', version).replace('@FILES@', files)
open(out, 'w', encoding='utf-8').write(text)
PY
echo "$version"
