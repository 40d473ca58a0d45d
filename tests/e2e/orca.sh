#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that listen to a real screen reader: Orca on the X
# server already running (under_wm.sh), on a D-Bus session of the test's own
# (dbus-run-session) with the AT-SPI bus, speaking through
# speech-dispatcher's dummy module. Orca's debug log has every utterance as
# a "SPEECH OUTPUT:" line; the tests read what was said from there.
#   orca_start DIR     starts the bus and Orca, in DIR (its home and log)
#   orca_mark          the point from which orca_said reads
#   orca_said          what Orca has said since the mark, a line an utterance
#   orca_wait TEXT     until Orca has said a line holding TEXT since the mark
#   orca_key KEY...    the keys pressed, and what Orca says of them, whole
#   orca_game NAME GAME LANGUAGE [COMMAND...]
#                      the desktop game under Orca: a work folder ($work,
#                      copied to $ORCA_KEEP at the end if that is set), step
#                      and fail in the test's NAME, Orca speaking LANGUAGE,
#                      GAME started in a folder of its own after COMMAND has
#                      run there, up on its first screen and heard
#   orca_hears_the_rules RULES.md FIELD [--browser]
#                      F1, Say All and Escape on the game's registration
#                      screen, whose name field Orca speaks as FIELD; the
#                      caller's step and fail say how it went

# A command that stops the test under set -e says where, not only the test's
# exit status: a run on two busy cores once ended here without a word.
set -E
trap 'echo "orca: stopped at ${BASH_SOURCE[0]##*/}:$LINENO: $BASH_COMMAND (status $?)" >&2' ERR

# The machine's locale of LANGUAGE, as a player's machine set to it has:
# Orca speaks its own words in it (Debian 13's Orca spoke English ones under
# the C locale, whatever LANGUAGE said). A machine without it gets one made
# for the test, from the package locales.
orca_locale() {
    local want
    case ${LANGUAGE:-en} in ru*) want=ru_RU ;; *) want=en_US ;; esac
    if ! locale -a 2>/dev/null | grep -qix "$want\.utf-\?8"; then
        mkdir -p "$orca_dir/locale"
        localedef -i "$want" -f UTF-8 "$orca_dir/locale/$want.UTF-8" 2>"$orca_dir/localedef.log" ||
            { echo "orca: could not make the $want.UTF-8 locale:"; cat "$orca_dir/localedef.log"; return 1; }
        export LOCPATH=$orca_dir/locale
    fi
    # The shell itself cannot take a locale made for the test, and says so.
    { export LANG=$want.UTF-8 LC_ALL=$want.UTF-8; } 2>/dev/null
}

orca_start() {
    orca_dir=$1
    export HOME=$orca_dir/home XDG_RUNTIME_DIR=$orca_dir/run XDG_CONFIG_HOME=$orca_dir/home/.config
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    orca_locale
    # speech-dispatcher's dummy module: on a machine without sound it fails to
    # start, and Orca goes on without a speech server, logging each utterance
    # as it would say it, all of a Say All at once instead of as each is heard.
    printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & orca_bus=$!
    # Qt and the toolkits hear of the screen reader from these.
    gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
    gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
    export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # Orca writes its log through a buffer, which it empties only now and then:
    # started with its log line-buffered, each utterance is there as it is said.
    # It is alone on its X server and bus, so it neither kills nor waits for
    # another Orca of the user's (a player's own, or a test's beside it), which
    # it looks for with pgrep. Its own Python, the one its shebang names.
    "$(sed -n '1s/^#! *//p' /usr/bin/orca)" -c '
import builtins, runpy, subprocess, sys
log, own, popen = sys.argv[1], builtins.open, subprocess.Popen
def open(file, mode="r", buffering=-1, *rest, **named):
    return own(file, mode, 1 if file == log else buffering, *rest, **named)
def Popen(command, *rest, **named):
    if isinstance(command, str) and command.startswith("pgrep "):
        command = "true"
    return popen(command, *rest, **named)
builtins.open, subprocess.Popen = open, Popen
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' "$orca_dir/orca.log" >"$orca_dir/orca.out" 2>&1 & orca_pid=$!
    orca_from=0
    # Its first words ("Screen reader on.", in the language of LANGUAGE).
    for _ in $(seq 300); do
        grep -qs "SPEECH OUTPUT: '" "$orca_dir/orca.log" && return 0
        sleep 0.1
    done
    echo "orca: Orca did not start within 30 s"; tail -n 20 "$orca_dir/orca.out"; return 1
}

orca_stop() { kill "${orca_pid:-}" "${orca_bus:-}" 2>/dev/null || true; }

orca_lines() { grep -a -o "SPEECH OUTPUT: '.*" "$orca_dir/orca.log" 2>/dev/null | sed "s/^SPEECH OUTPUT: '//; s/'\( *{.*}\)\?$//"; }
orca_mark() { orca_from=$(orca_lines | wc -l); }
orca_said() { orca_lines | tail -n +"$((orca_from + 1))"; }
# Until Orca has said nothing new for a second: what it says of one key is done.
orca_quiet() {
    local before now
    before=$(orca_lines | wc -l)
    for _ in $(seq 100); do
        sleep 1
        now=$(orca_lines | wc -l)
        [ "$now" = "$before" ] && return 0
        before=$now
    done
}
orca_wait() { # TEXT [SECONDS]
    for _ in $(seq $(( ${2:-20} * 10 ))); do
        orca_said | grep -F -- "$1" >/dev/null && return 0
        sleep 0.1
    done
    echo "orca: never heard «$1»; heard since the mark:"; orca_said | sed 's/^/    /'; return 1
}

# Until Orca says something of the keys (its echo of them, or what they did;
# bounded) and then nothing more for a second: all it says of them.
orca_key() { # KEY...
    orca_mark
    xdotool key "$@"
    for _ in $(seq 300); do
        [ -n "$(orca_said)" ] && break
        sleep 0.1
    done
    orca_quiet
}

orca_game() { # NAME GAME LANGUAGE [COMMAND...]
    orca_test=$1
    local game=$2
    export LANGUAGE=$3
    shift 3
    work=$(mktemp -d)
    trap 'kill ${pid:-} 2>/dev/null || true; orca_stop; [ -n "${ORCA_KEEP:-}" ] && cp -r "$work" "$ORCA_KEEP"; rm -rf "$work"' EXIT
    orca_start "$work/orca"
    mkdir -p "$work/game/save"
    [ $# -eq 0 ] || (cd "$work/game" && "$@")
    (cd "$work/game" && exec "$game") >"$work/game.log" 2>&1 & pid=$!
    wait_focus "$(wait_window '^Morvast$')"
    orca_wait "Morvast" 60 || fail "the game's window was never spoken"
    orca_quiet
}
step() { echo "$orca_test: $*"; }
fail() { echo "$orca_test: $*"; echo "heard since the mark:"; orca_said | sed 's/^/    /'; exit 1; }

# The rules as a blind player meets them: F1 opens them with the focus in
# their text, Say All (the keypad's plus) reads every block of RULES.md (the
# game's text) in order, and Escape gives the focus back to the name field.
# A desktop's text is read from its caret, its first heading at once; in a
# browser, the page's rows of its own (heard.py --browser).
orca_hears_the_rules() { # RULES.md FIELD [--browser]
    local rules=$1 field=$2 browser=${3:-} title first
    title=$(sed -n 's/^# Morvast: //p' "$rules")
    first=$(sed -n 's/^## //p' "$rules" | head -n 1)
    orca_mark
    xdotool key F1
    orca_wait "$title" || fail "the rules' window was never spoken"
    if [ -z "$browser" ]; then
        orca_wait "$first" || fail "the rules' text never had the focus"
    fi
    orca_quiet
    step "F1: «$(orca_said | tr '\n' ' ' | cut -c1-120)»"

    orca_mark
    xdotool key KP_Add
    orca_wait "$first" 30 || fail "Say All did not start at the top"
    orca_quiet
    python3 "$(dirname "${BASH_SOURCE[0]}")/heard.py" "$rules" <(orca_said) $browser || fail "Say All left out part of the rules"

    orca_mark
    xdotool key Escape
    orca_wait "$field" || fail "Escape did not give the focus back to the name field"
    orca_said | grep -xF "$first." >/dev/null && fail "the rules' text was spoken again after Escape"
    step "Escape: back on «$field»"
}
