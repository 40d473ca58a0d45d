#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues in translations/, one a language, with Qt's lupdate. The
# source texts are Russian, the game's own language, whose catalogue holds
# only its plural forms.
#   tools/translations.sh update          every catalogue from the sources
#   tools/translations.sh update LANG     a new or one language's (en, de, pt_BR)
#   tools/translations.sh check           fails when a catalogue is stale (an
#                                         update would change it) or a text
#                                         lacks its translation
set -euo pipefail
cd "$(dirname "$0")/.."
# Qt 6's own lupdate, where Qt 6 says its tools are: the one on PATH may be
# qtchooser's, which runs Qt 5's (qtbase5-dev-tools) or nothing.
bin=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
[ -x "$bin/lupdate" ] || { echo "translations: no Qt 6 lupdate in $bin (Debian's qt6-l10n-tools)" >&2; exit 1; }
what=${1:-check}

# Where the texts are: the game's code, and the browser page's texts, which
# lupdate reads as tools/catalogues.pl writes them out.
pages=$(mktemp -d)
trap 'rm -rf "$pages"' EXIT
perl tools/catalogues.pl extract packaging/web/index.html packaging/web/morvast-pre.js packaging/web/page/*.js \
    packaging/windows/morvast.nsi \
    >"$pages/page-texts.cpp"
sources() { { find src tools/artgen -name '*.cpp' -o -name '*.h' | LC_ALL=C sort; echo "$pages/page-texts.cpp"; }; }

update_one() { # CATALOGUE
    local ts=$1 language
    language=$(basename "$ts" .ts); language=${language#morvast_}
    local options=(-silent -locations none -no-obsolete -source-language ru -target-language "$language")
    [ "$language" = ru ] && options+=(-pluralonly)
    # shellcheck disable=SC2046
    "$bin/lupdate" "${options[@]}" $(sources) -ts "$ts"
}

case $what in
update)
    if [ -n "${2:-}" ]; then
        update_one "translations/morvast_$2.ts"
    else
        for ts in translations/morvast_*.ts; do update_one "$ts"; done
    fi
    ;;
check)
    copy=$pages/copy
    mkdir "$copy"
    failed=0
    for ts in translations/morvast_*.ts; do
        cp "$ts" "$copy/"
        ( bin=$bin; update_one "$copy/$(basename "$ts")" )
        if ! cmp -s "$ts" "$copy/$(basename "$ts")"; then
            echo "translations: $ts is stale: run tools/translations.sh update" >&2
            diff -u "$ts" "$copy/$(basename "$ts")" | head -n 40 >&2 || true
            failed=1
        fi
        # Every message translated, every plural form filled.
        report=$("$bin/lrelease" "$ts" -qm "$copy/check.qm" 2>&1)
        if grep -Eq 'unfinished|untranslated|[1-9][0-9]* source text' <<<"$(grep -E 'unfinished\)|Ignored' <<<"$report" | grep -v ' 0 unfinished')"; then
            echo "translations: $ts lacks translations:" >&2
            echo "$report" >&2
            grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -n 20 >&2 || true
            failed=1
        fi
    done
    exit $failed
    ;;
*) echo "usage: tools/translations.sh update [LANG] | check" >&2; exit 2 ;;
esac
