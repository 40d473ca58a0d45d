// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a hand of twenty-one and of a match, without any widget: the
// table screen calls these and copies what they return into its controls.
#include <QCoreApplication>
#include <QList>
#include <QVarLengthArray>
#include <QString>
#include <array>
#include <optional>

#include "../module1.h"

namespace Rules {

// The labels' words, in the game's own language: shown through text(), in the
// language in use.
inline constexpr const char *PointsPrefix = QT_TRANSLATE_NOOP("Rules", "Количество очков: ");
inline constexpr const char *WinsPrefix = QT_TRANSLATE_NOOP("Rules", "Количество побед: ");
inline constexpr const char *BalancePrefix = QT_TRANSLATE_NOOP("Rules", "Игровой баланс: ");

inline constexpr const char *BustSuffix = QT_TRANSLATE_NOOP("Rules", " - Перебор!");
inline constexpr const char *TwoAcesSuffix = QT_TRANSLATE_NOOP("Rules", ". Два туза - это победа");
inline constexpr const char *FiveCardsSuffix = QT_TRANSLATE_NOOP("Rules", ".     5 карт - это победа!");
inline constexpr const char *TieSuffix = QT_TRANSLATE_NOOP("Rules", ". Ничья!");

QString text(const char *source);
// A label without a value: its prefix and "-".
QString placeholder(const char *prefix);

QString pointsText(Int16 points);
QString winsText(Int16 wins);
QString balanceText(Int16 balance);

enum class Ending {
    None,
    PlayerTwoAces,
    CompTwoAces,
    PlayerBust,
    PlayerFiveCards,
    CompBust,
    CompFiveCards,
    PlayerHigher,
    CompHigher,
    Tie,
};

// Card slots of the table: the player's row 0..4, the computer's row 5..9.
enum Slot { Moe1, Moe2, Moe3, Moe4, Moe5, Comp1, Comp2, Comp3, Comp4, Comp5 };

struct PlacedCard {
    Slot slot;
    QString name;
    bool operator==(const PlacedCard &) const = default;
};

// The computer's first two cards of a hand arrive face down.
inline bool dealtFaceDown(Slot slot) { return slot == Comp1 || slot == Comp2; }

// New label captions; an empty optional leaves a label as it is.
struct Labels {
    std::optional<QString> playerPoints, playerWins, compPoints, compWins, balance;
};

// What one press of a table button did.
struct Step {
    QVarLengthArray<PlacedCard, 4> cards; // in the order dealt; a deal has four
    Labels labels;
    Ending ending = Ending::None;
    bool reveal = false; // the backs over the computer's first two cards go away
    bool handOver() const { return ending != Ending::None; }
};

// A card index 1..36 not among the first k dealt cards.
Int16 drawCard(Module1 &m, Int16 k);

// Start of a match: counts and balance cleared, the computer's stake chosen.
void startMatch(Module1 &m);

// The endings after a bust, which reveal or count as their own rows say.
void PlayerBust(Module1 &m, Step &s);
void CompBust(Module1 &m, Step &s);

Step deal(Module1 &m);  // "Сдача"
Step hit(Module1 &m);   // "Еще"
Step stand(Module1 &m); // "Хватит"

// What a screen reader is told of a step, a sentence a line, in the order a
// player follows a hand: the player's new cards and total, the computer's
// (covered ones as the back) and its total once turned, how the hand ended
// and the balance. faceDown: the computer's two covered cards; m: the run
// state after the step.
QStringList saying(const Step &step, const std::array<QString, 2> &faceDown, const Module1 &m);

// Where the cover over the computer's reward picture lies, in twips.
struct Cover {
    int top;
    int height;
};
Cover coverFor(Int16 balance);

enum class MatchEnd { None, Won, Lost };
MatchEnd matchEnd(Int16 balance);

} // namespace Rules
