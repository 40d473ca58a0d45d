# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tests/web/orca.sh, with Orca running (tests/e2e/orca.sh) and the
# site's registration screen in focus, in Russian.
#   orca_plays_a_match   a whole match by keys alone, as a blind player plays
#                        it, checked from what Orca says; step and fail are
#                        the caller's
# After the match: a reload, the way out by the page's bar (with Orca's own
# navigation, as the page around the game is reached) and a start again, each
# leaving the keys to the game. The player takes a card at every turn ("Еще" has the focus after each
# deal), so that most hands end in a bust and the match is short; the cards
# are the game's own, so every saying is read as it comes, not compared with
# a script.

# The game's line among what Orca said of the last key, in $heard: the one
# holding PATTERN (an extended regular expression), said exactly once.
said_once() { # PATTERN WHAT
    heard=$(orca_said | grep -E -- "$1" || true)
    [ -n "$heard" ] || fail "$2: not said"
    [ "$(printf '%s\n' "$heard" | wc -l)" -eq 1 ] || fail "$2: said more than once: «$heard»"
}

orca_plays_a_match() {
    local line before="" balance=0 hands=0 keys=0 cards dealt=""
    # The first keys are letters: the game's, not Orca's quick keys, and the
    # name goes in whole (Down says it after the reload). Latin, which
    # xdotool types into Chromium as well.
    orca_mark
    xdotool type --delay 80 Anna
    orca_quiet
    # Each letter echoed, and nothing else: in browse mode Orca took "a" for
    # its next clickable ("Больше нет нажимаемых объектов.").
    line=$(orca_said | grep -vE '^(левый shift|[Ana]) ?$' || true)
    [ -z "$line" ] || fail "the letters typed were Orca's, not the game's: «$(printf '%s' "$line" | tr '\n' '|')»"
    orca_key Return
    said_once 'ваши карты' "the stake screen, after a name typed (had Orca's browse mode the letters?)"
    orca_key Down
    said_once '^6 буби\.?$' "the first Down on the stake list"
    orca_key space
    said_once '^Выбрана карта: 6 буби\.$' "Space on the stake list"
    orca_key Tab
    said_once '^Вперед' "Tab to «Вперед»"
    orca_key Return
    said_once '^Компьютер поставил [^.]+$' "the computer's stake"
    step "the name typed from the first key, «6 буби» chosen by Down and Space, the computer's stake said"

    for _ in $(seq 150); do
        orca_key Return
        keys=$((keys + 1))
        if orca_said | grep -qE '^Вам: .*Компьютеру: рубашка, рубашка\.$'; then
            # A deal: the player's two cards and total, the computer's two
            # backs, nothing of the last hand.
            said_once '^Вам: ' "hand $((hands + 1))'s deal"
            line=$heard
            [[ $line =~ ^Вам:\ [^.]+,\ [^.]+\.\ Ваши\ очки:\ [0-9]+\.\ Компьютеру:\ рубашка,\ рубашка\.$ ]] ||
                fail "hand $((hands + 1))'s deal is not whole: «$line»"
            [ "$line" != "$before" ] || fail "hand $((hands + 1))'s deal said the last one again"
            before=$line dealt=1
            continue
        fi
        said_once 'Ваши очки: [0-9]+\.' "a turn of hand $((hands + 1))"
        line=$heard
        [ "$line" != "$before" ] || fail "a turn of hand $((hands + 1)) said the last one again: «$line»"
        before=$line
        # No card of the computer's is named before its covered ones turn.
        cards=${line%%Открыты карты компьютера*}
        [[ $cards != *"Компьютеру: "* ]] || [[ $cards =~ Компьютеру:\ рубашка,\ рубашка\. ]] ||
            fail "a card of the computer's was named before it turned: «$line»"
        [[ $line == *"Игровой баланс: "* ]] || continue
        # The hand's end, whole and in order: the player's total, the
        # computer's cards and its total once turned, who won, the balance.
        hands=$((hands + 1))
        [[ $line =~ Ваши\ очки:\ [0-9]+\.(\ .*\.)?\ (Ничья\.|[^.]*[Рр]уку\ выиграл[^.]*\.)\ Игровой\ баланс:\ (-?[0-9]+)\. ]] ||
            fail "hand $hands's end is not whole, or out of order: «$line»"
        case ${BASH_REMATCH[2]} in
        *"выиграли вы."*) balance=$((balance + 2)) ;;
        *"выиграл компьютер."*) balance=$((balance - 1)) ;;
        esac
        [ "${BASH_REMATCH[3]}" -eq "$balance" ] || fail "hand $hands moved the balance to ${BASH_REMATCH[3]}, not $balance: «$line»"
        # A hand the player's own cards end (a bust, five cards, two aces)
        # leaves the computer's covered; any other turns them and says its total.
        [[ ${BASH_REMATCH[2]} =~ ^(Перебор|5\ карт|Два\ туза): ]] ||
            [[ $line =~ Открыты\ карты\ компьютера:\ [^.]+,\ [^.]+\.\ .*Очки\ компьютера:\ [0-9]+\. ]] ||
            fail "hand $hands ended without the computer's cards and total: «$line»"
        if [ "$balance" -ge 12 ] || [ "$balance" -le -6 ]; then
            [[ $line =~ (Поздравляю!|Поражение\.)\ Вы\ (выиграли|проиграли)\  ]] ||
                fail "the match's end at $balance said no outcome: «$line»"
            step "$hands hands in $keys keys, each once and whole; at $balance: «${line##*Игровой баланс: $balance. }»"
            orca_key Return
            said_once 'ваши карты' "the stake screen after the match"
            # A reload: the registered name, chosen by Down.
            orca_mark
            xdotool key F5
            orca_wait "имя игрока" 240 || fail "the name field was never spoken after a reload"
            orca_quiet
            # Enter on the empty field asks for a name, in a message box read
            # once, whose OK gives the field back.
            orca_key Return
            said_once 'Введите имя игрока или выберите его из списка' "Enter on the empty field's message box"
            orca_key Return
            orca_wait "имя игрока" || fail "the message box's OK did not give the field back"
            # The list opened says the name it offers; closed, the field
            # is as it was, and Down chooses the name, which it says.
            orca_key alt+Down
            said_once '^Anna\.?$' "Alt+Down on the name field after a reload"
            orca_key Escape
            orca_quiet
            orca_key Down
            said_once '^Anna$' "Down on the name field after a reload"
            step "after a reload, a message box once, Alt+Down and Down say the registered name"
            # The way out is the page's own bar, outside the game, which a
            # player reaches with Orca's browse mode: its next button, until
            # "Выйти из игры". The game's exit screen, "Выход", then the
            # page's stop screen, said once, its "Начать заново" in focus
            # (which Chromium's Orca does not say: the focus left the game).
            orca_key Insert+a
            for _ in $(seq 15); do
                orca_said | grep -q 'Выйти из игры' && break
                orca_key b
            done
            orca_said | grep -q 'Выйти из игры' || fail "the bar's «Выйти из игры» was never reached"
            orca_key Return
            orca_wait 'Выход' || fail "the exit screen's «Выход» was not said"
            orca_quiet
            orca_key Return
            orca_wait 'Игра окончена' || fail "the stop screen was not said"
            orca_quiet
            said_once 'Игра окончена\. Спасибо за игру!' "the stop screen"
            # Started again, the game has the keys from the first letter
            # (the registration screen stays, for the rules after).
            orca_mark
            xdotool key Return
            orca_wait "имя игрока" 240 || fail "the name field was never spoken after «Начать заново»"
            orca_quiet
            orca_mark
            xdotool type --delay 80 Anna
            orca_quiet
            line=$(orca_said | grep -vE '^(левый shift|[Ana]) ?$' || true)
            [ -z "$line" ] || fail "after «Начать заново» the letters typed were Orca's: «$(printf '%s' "$line" | tr '\n' '|')»"
            step "out by the bar, the stop screen said once, and after «Начать заново» the letters are the game's"
            return 0
        fi
        # The focus goes back to "Сдача", and is said, unless the deal itself
        # ended the hand (two aces), which left it there.
        [ -z "$dealt" ] || orca_said | grep -q 'Сдача' || fail "the focus did not go back to «Сдача» after hand $hands"
        dealt=""
    done
    fail "no end of the match in $keys keys, at balance $balance"
}
