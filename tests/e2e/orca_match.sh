#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole match as a blind player hears it through Orca, by keys alone, on
# the game with known cards (six hands won with two aces): the registered
# name that Down chooses, the first card that Down chooses and Space keeps
# on the stake screen; the computer's
# stake as the table opens; at each "Сдача" the hand whole, in order, once:
# the player's cards and total, the computer's two cards only as backs, how
# the hand ended and the balance, with the focus kept on "Сдача"; then the
# win screen's message, and on leaving the exit screen's thanks. No card of the computer's is ever named, since none is
# turned, and the area that holds the screens is never spoken. Orca and the
# game both speak LANGUAGE; only the game's words count.
#   orca_match.sh SCRIPTED-GAME READSAVE [LANGUAGE]
set -euo pipefail
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
game=$(readlink -f "$1") readsave=$(readlink -f "$2") language=${3:-ru}
if [ -z "${E2E_INNER:-}" ]; then
    exec env E2E_INNER=1 dbus-run-session -- bash "$here/under_wm.sh" bash "$0" "$@" 2> >(grep -v '^dbus-daemon\[' >&2)
fi
source "$here/windows.sh"
source "$here/orca.sh"
work=$(mktemp -d)
trap 'kill ${pid:-} 2>/dev/null || true; orca_stop; [ -n "${ORCA_KEEP:-}" ] && cp -r "$work" "$ORCA_KEEP"; rm -rf "$work"' EXIT
step() { echo "orca_match: $*"; }
fail() { echo "orca_match: $*"; echo "heard since the key:"; orca_said | sed 's/^/    /'; exit 1; }
export LANGUAGE=$language
# The game's words, as each language says them.
if [ "$language" = en ]; then
    stake="Computer's stake: Queen of Spades" deal=Deal
    hand() { echo "You: Ace of Diamonds, Ace of Clubs. Your points: 22. Computer: card back, card back. Two aces: you win the hand. Game balance: $1."; }
    won="Congratulations! You won" theirs="10 of Diamonds|10 of Clubs" first="6 of Diamonds" chosen="Card chosen: 6 of Diamonds." thanks="Thank you for spending your time with Morvast."
else
    stake="Компьютер поставил Дама пики" deal=Сдача
    hand() { echo "Вам: Туз буби, Туз крести. Ваши очки: 22. Компьютеру: рубашка, рубашка. Два туза: руку выиграли вы. Игровой баланс: $1."; }
    won="Поздравляю! Вы выиграли" theirs="10 буби|10 крести" first="6 буби" chosen="Выбрана карта: 6 буби." thanks="Спасибо за то, что провели время в Morvast."
fi
orca_start "$work/orca"
mkdir -p "$work/game"
# A player who owns the four sixes, so that no save draws a card before the match.
(cd "$work/game" && "$readsave" Anna 111100000000000000000000000000000000)
(cd "$work/game" && exec "$game") >"$work/game.log" 2>&1 & pid=$!
main=$(wait_window '^Morvast$')
wait_focus "$main"
orca_wait "Morvast" 30 || fail "the game's window was never spoken"
orca_quiet
press() { orca_mark; xdotool key "$@"; sleep 0.3; orca_quiet; }
press Down
orca_said | grep -F "Anna" >/dev/null || fail "Down on the name field did not say the name it chose"
press Return
press Down
orca_said | grep -xF "$first." >/dev/null || fail "the first Down on the stake list said no card"
press space
orca_said | grep -F "$chosen" >/dev/null || fail "Space on the stake list did not say the card chosen"
step "the keys that choose are heard: the name, the card, the card kept"
press Tab
press Return
orca_wait "$stake" || fail "the computer's stake was not said as the table opened"
orca_said | grep -E "^$deal " >/dev/null || fail "the focus is not on «$deal» as the table opens"
step "the table: «$(orca_said | tr '\n' ' ')»"
for balance in 2 4 6 8 10 12; do
    press Return
    heard=$(orca_said)
    [ "$(grep -cF "$(hand $balance)" <<<"$heard")" = 1 ] || fail "hand $((balance / 2)) was not said once, whole"
    grep -Eq "$theirs" <<<"$heard" && fail "a covered card of the computer's was named"
    [ "$(sort <<<"$heard" | uniq -d)" = "" ] || fail "a line was said twice"
    if [ "$balance" = 12 ]; then
        grep -F "$won" >/dev/null <<<"$heard" || fail "the win screen's message was not said"
    fi
    step "hand $((balance / 2)): «$(tr '\n' ' ' <<<"$heard")»"
done
# Leaving: the exit screen's thanks are said as it shows.
press alt+F4
[ "$(orca_said | grep -cF "$thanks")" = 1 ] || fail "the exit screen's thanks were not said once"
step "the exit screen: «$(orca_said | tr '\n' ' ' | cut -c1-160)»"
# The area that holds the screens is passed over: Orca once said its role,
# "layered pane", before every screen's title.
orca_lines | grep -qxE "панель с уровнями|layered pane" && fail "Orca named the screens' area by its role"
step "passed"
