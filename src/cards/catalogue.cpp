// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include <QCoreApplication>
#include <QHash>
#include <array>

namespace {

struct Rank {
    const char *word;
    short points;
    const char *letter;
};

// Row order carries the index: nine ranks with four suits each make the 36 cards, so moving a row
// renames cards and changes their points. The words are marked for translation here but stored
// untranslated.
constexpr std::array<Rank, 9> Ranks{{
    {"6", 6, "6"},
    {"7", 7, "7"},
    {"8", 8, "8"},
    {"9", 9, "9"},
    {"10", 10, "10"},
    {QT_TRANSLATE_NOOP("Catalogue", "Валет"), 2, "V"},
    {QT_TRANSLATE_NOOP("Catalogue", "Дама"), 3, "D"},
    {QT_TRANSLATE_NOOP("Catalogue", "Король"), 4, "K"},
    {QT_TRANSLATE_NOOP("Catalogue", "Туз"), 11, "T"},
}};

constexpr std::array<const char *, 4> SuitWords{
    QT_TRANSLATE_NOOP("Catalogue", "буби"), QT_TRANSLATE_NOOP("Catalogue", "крести"),
    QT_TRANSLATE_NOOP("Catalogue", "пики"), QT_TRANSLATE_NOOP("Catalogue", "черви")};
// Same suit order as SuitWords, since both are read with (index - 1) % 4.
constexpr std::array<const char *, 4> SuitLetters{"b", "k", "p", "c"};

struct Catalogue {
    std::array<QString, DeckSize> names;
    QHash<QString, int> indexOf; // exact, case-sensitive keys: the same answer as a scan
    // Fills both directions in one pass. For i = 26, Ranks[6] and SuitWords[2] give "Дама пики",
    // kept in names[26] and found again as index 27.
    Catalogue()
    {
        for (int i = 0; i < DeckSize; ++i) {
            names[i] = QString::fromUtf8(Ranks[i / 4].word) + u' ' + QString::fromUtf8(SuitWords[i % 4]);
            indexOf.insert(names[i], i + 1);
        }
    }
};

// Built on the first call and shared by the lookups afterwards.
const Catalogue &catalogue()
{
    static const Catalogue c;
    return c;
}

bool valid(int index) { return index >= 1 && index <= DeckSize; }

} // namespace

QString CardName(Int16 index)
{
    // The array starts at 0 and card indexes at 1; an index outside 1..36 gives a null string.
    return valid(index.value()) ? catalogue().names[index.value() - 1] : QString();
}

// An unknown name gives 0, which valid() rejects, so CardPoints and CardTitle can test the result
// with it.
Int16 CardIndex(const QString &name) { return Int16(catalogue().indexOf.value(name, 0)); }

Int16 CardPoints(const QString &name)
{
    const int index = CardIndex(name).value();
    return valid(index) ? Int16(Ranks[(index - 1) / 4].points) : Int16(0);
}

QString RankLetter(int index)
{
    return valid(index) ? QString::fromLatin1(Ranks[(index - 1) / 4].letter) : QString();
}

QString SuitLetter(int index)
{
    return valid(index) ? QString::fromLatin1(SuitLetters[(index - 1) % 4]) : QString();
}

QString FaceImageName(int index)
{
    // Index 27 gives "imgDp", and RewardImageName makes "imgDpGirl" of it.
    return valid(index) ? QStringLiteral("img") + RankLetter(index) + SuitLetter(index) : QString();
}

QString BackName() { return QCoreApplication::translate("CardPictures", "рубашка"); }

QString CardTitle(const QString &name)
{
    // The lookup needs the untranslated key; rank and suit are then translated separately and
    // joined by a pattern that is itself translatable.
    const int index = CardIndex(name).value();
    if (!valid(index))
        return name;
    auto tr = [](const char *text) { return QCoreApplication::translate("Catalogue", text); };
    //: A card's name as the player reads it: %1 is the rank (6..10, Jack, ...), %2 the suit.
    return QCoreApplication::translate("Catalogue", "%1 %2")
        .arg(tr(Ranks[(index - 1) / 4].word), tr(SuitWords[(index - 1) % 4]));
}

QString RewardImageName(int index)
{
    return valid(index) ? FaceImageName(index) + QStringLiteral("Girl") : QString();
}
