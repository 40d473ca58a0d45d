#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The site in a browser as a blind player hears it, through Orca: ENGINE
# (firefox or chromium, a real window under a window manager, on the AT-SPI
# bus of a D-Bus session of the test's own) already open when the player
# types the site's address, as a player does. In Russian, a whole match by
# keys alone, never Orca's own keys: a message box is read once, the name
# typed is the game's (not Orca's quick keys), the first
# Down on the stake list says the card and Space that it is chosen, the
# computer's stake, then each hand once, whole and in order (the player's
# cards and total, the computer's covered cards as backs until they turn,
# how the hand ended, the balance it moved to), the outcome's message; after
# a reload the registered name that Down chooses. Then, in each language,
# the rules: F1 opens them and Orca reads where the focus is, Say All (the
# keypad's plus) reads them whole and in order, and Escape gives the focus
# back to the name field. The page, the game and Orca speak LANGUAGE; only
# the game's own words are checked.
#   orca.sh ENGINE SITE_URL LANGUAGE OUT
set -euo pipefail
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
e2e=$here/../e2e
engine=$1 site=$2 language=$3 out=$4
if [ -z "${E2E_INNER:-}" ]; then
    exec env E2E_INNER=1 dbus-run-session -- bash "$e2e/under_wm.sh" bash "$0" "$@" 2> >(grep --line-buffered -v '^dbus-daemon\[' >&2)
fi
source "$e2e/orca.sh"
rules=$here/../../docs/rules.md
[ "$language" = en ] || rules=$here/../../docs/rules.$language.md
declare -A field=([ru]='имя игрока' [en]='player name')
work=$(mktemp -d)
trap 'kill ${pid:-} 2>/dev/null || true; wait ${pid:-} 2>/dev/null || true; orca_stop; mkdir -p "$out"; cp "$work/orca/orca.log" "$out/orca-$engine-$language.log" 2>/dev/null || true; rm -rf "$work" 2>/dev/null || true' EXIT
step() { echo "web: orca, $engine, $language: $*"; }
fail() { echo "web: orca, $engine, $language: FAILED: $*"; exit 1; }
export LANGUAGE=$language
orca_start "$work/orca"
case $engine in
firefox)
    # The page asks to keep its storage for good, which Firefox asks the
    # player in a bar of its own: taken as granted.
    mkdir -p "$work/profile"
    cat >"$work/profile/user.js" <<PREFS
user_pref("intl.accept_languages", "$language");
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("dom.storageManager.prompt.testing", true);
user_pref("dom.storageManager.prompt.testing.allow", true);
PREFS
    # Firefox asks the bus once, as it starts, whether a screen reader runs,
    # and waits a moment only: on a loaded machine it once heard no answer and
    # never joined the bus. The variable that desktops set for assistive
    # technologies tells it outright.
    GNOME_ACCESSIBILITY=1 firefox-esr --no-remote --profile "$work/profile" --width 1200 --height 800 about:blank \
        >"$work/browser.log" 2>&1 & pid=$!
    ;;
chromium)
    # As the flows start it, but with a window: headless, it has no bridge to
    # the AT-SPI bus. As root it runs only without its sandbox.
    sandbox=()
    [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
    chromium "${sandbox[@]}" --disable-gpu --enable-unsafe-swiftshader --force-renderer-accessibility \
        --no-first-run --no-default-browser-check --disable-background-networking --disable-component-update \
        --disable-sync --disable-quic --disable-features=Translate --lang="$language" --accept-lang="$language" \
        --user-data-dir="$work/chromium" --window-size=1200,800 about:blank >"$work/browser.log" 2>&1 & pid=$!
    ;;
*) fail "no engine $engine" ;;
esac
# The browser's window up and in focus (Orca names it only if it heard the
# window come, which in English Firefox it once did not).
declare -A browser=([firefox]='Firefox' [chromium]='Chromium')
if ! timeout 240 xdotool search --sync --onlyvisible --name "${browser[$engine]}" windowactivate --sync >/dev/null 2>&1; then
    # What the browser said of it, and whether it still runs.
    kill -0 "$pid" 2>/dev/null && echo "web: orca, $engine: the browser runs" || echo "web: orca, $engine: the browser has ended"
    tail -n 40 "$work/browser.log" || true
    fail "the browser's window never came"
fi
orca_quiet
# The address typed where the browser put the focus for it.
orca_mark
xdotool key ctrl+l
sleep 0.5
xdotool type --delay 20 "$site"
xdotool key Return
orca_wait "${field[$language]}" 240 || fail "the game's name field was never spoken"
orca_quiet
last=$(orca_said | grep -F "${field[$language]}" | tail -n 1)
step "the registration screen, the focus on «$last»"

if [ "$language" = ru ]; then
    source "$here/orca_match.sh"
    orca_plays_a_match
fi

orca_hears_the_rules "$rules" "${field[$language]}" --browser
step "passed"
