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
    exec env E2E_INNER=1 dbus-run-session -- bash "$here/under_wm.sh" bash "$0" "$@" 2> >(grep --line-buffered -v '^dbus-daemon\[' >&2)
fi
source "$here/windows.sh"
source "$here/orca.sh"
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
# A player who owns the four sixes, so that no save draws a card before the match.
orca_game orca_match "$game" "$language" "$readsave" Anna 111100000000000000000000000000000000
# The list opened says the name it offers; closed, the field is as it was.
orca_key alt+Down
orca_wait "Anna" || fail "Alt+Down on the name field did not say the name the list offers"
orca_quiet
orca_key Escape
orca_quiet
orca_key Down
orca_wait "Anna" || fail "Down on the name field did not say the name it chose"
orca_key Return
orca_key Down
orca_wait "$first." || fail "the first Down on the stake list said no card"
orca_key space
orca_wait "$chosen" || fail "Space on the stake list did not say the card chosen"
step "the keys that choose are heard: the list, the name, the card, the card kept"
orca_key Tab
orca_key Return
orca_wait "$stake" || fail "the computer's stake was not said as the table opened"
orca_said | grep -E "^$deal " >/dev/null || fail "the focus is not on «$deal» as the table opens"
step "the table: «$(orca_said | tr '\n' ' ')»"
for balance in 2 4 6 8 10 12; do
    orca_key Return
    orca_wait "$(hand $balance)" || fail "hand $((balance / 2)) was not said whole"
    [ "$balance" != 12 ] || orca_wait "$won" || fail "the win screen's message was not said"
    orca_quiet
    heard=$(orca_said)
    [ "$(grep -cF "$(hand $balance)" <<<"$heard")" = 1 ] || fail "hand $((balance / 2)) was not said once, whole"
    grep -Eq "$theirs" <<<"$heard" && fail "a covered card of the computer's was named"
    [ "$(sort <<<"$heard" | uniq -d)" = "" ] || fail "a line was said twice"
    step "hand $((balance / 2)): «$(tr '\n' ' ' <<<"$heard")»"
done
# Leaving: the exit screen's thanks are said as it shows.
orca_key alt+F4
orca_wait "$thanks" || fail "the exit screen's thanks were not said"
orca_quiet
[ "$(orca_said | grep -cF "$thanks")" = 1 ] || fail "the exit screen's thanks were not said once"
step "the exit screen: «$(orca_said | tr '\n' ' ' | cut -c1-160)»"
# The area that holds the screens is passed over: Orca once said its role,
# "layered pane", before every screen's title.
orca_lines | grep -qxE "панель с уровнями|layered pane" && fail "Orca named the screens' area by its role"
step "passed"
