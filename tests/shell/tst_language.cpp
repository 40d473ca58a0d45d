// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: which one a player's list gives, what changes
// with it (only what the player reads) and what never does (keys, save files).
#include <QtTest>

#include "cards/catalogue.h"
#include "freshrun.h"
#include "game/rules.h"
#include "players/registration.h"
#include "players/savefile.h"
#include "shell/language.h"
#include "stakes/transfer.h"

// Checks how a list of preferred languages is turned into one the game has, and that switching
// changes the texts but not the names or save files. A data function feeds table rows to the test
// of the same name, and several take their rows from the shipped languages, so a new catalogue is
// covered without new code there. The language in use is shared state: a test sets it before
// asking for a text, and cleanup puts it back. The face check stands apart, reading the catalogues
// and the character list from the source tree without switching anything.
class TstLanguage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, failed ones included, so a row that stops halfway
    // cannot leave its language to the next.
    void cleanup() { QVERIFY(Language::use(Language::Own)); }

    void shipped()
    {
        const QStringList languages = Language::shipped();
        QCOMPARE(languages.first(), QStringLiteral("ru"));
        QVERIFY(languages.contains(QStringLiteral("en")));
        QCOMPARE(languages.count(QStringLiteral("ru")), 1);
    }

    void choose_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("among");
        QTest::addColumn<QString>("chosen");
        const QStringList game{"ru", "en"};
        QTest::newRow("a browser's list") << QStringList{"en-US", "en"} << game << "en";
        // Order beats exactness: de-DE and fr match nothing, en-GB is cut to en, and that wins
        // although the later ru would have matched as written.
        QTest::newRow("the first the game has") << QStringList{"de-DE", "fr", "en-GB", "ru"} << game << "en";
        QTest::newRow("Russian first") << QStringList{"ru-RU", "en-US"} << game << "ru";
        QTest::newRow("locale names") << QStringList{"en_US.UTF-8"} << game << "en";
        QTest::newRow("capitals") << QStringList{"EN-us"} << game << "en";
        QTest::newRow("none the game has") << QStringList{"de", "ja-JP"} << game << "ru";
        // C and POSIX are locale names without a language, so they end in the fallback, ru, like a
        // list with no match.
        QTest::newRow("the C locale") << QStringList{"C"} << game << "ru";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << game << "ru";
        QTest::newRow("an empty list") << QStringList{} << game << "ru";
        // An empty entry is passed over and does not end the search.
        QTest::newRow("empty entries") << QStringList{"", "en"} << game << "en";
        // The hyphen of pt-BR has to match the underscore of pt_BR, and the fuller match is
        // preferred to the plain pt beside it.
        QTest::newRow("a country's catalogue") << QStringList{"pt-BR"} << QStringList{"ru", "pt_BR", "pt"} << "pt_BR";
        QTest::newRow("the language alone") << QStringList{"pt-PT"} << QStringList{"ru", "pt_BR", "pt"} << "pt";
        // A country's catalogue does not stand in for another country: pt-PT is cut to pt, which
        // is not on offer, so pt_BR is left and ru is chosen.
        QTest::newRow("another country's only") << QStringList{"pt-PT"} << QStringList{"ru", "pt_BR"} << "ru";
    }
    void choose()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, among);
        QFETCH(QString, chosen);
        QCOMPARE(Language::choose(preferred, among), chosen);
    }

    void unknownLanguageChangesNothing()
    {
        // English goes first so that a refused switch shows: had xx reset the language, current()
        // would no longer be en. The prompt then shows that the loaded texts stayed too.
        QVERIFY(Language::use(QStringLiteral("en")));
        QVERIFY(!Language::use(QStringLiteral("xx")));
        QCOMPARE(Language::current(), QStringLiteral("en"));
        QCOMPARE(RegPrompt(), QStringLiteral("Pick a player or type your name"));
    }

    // Texts the core makes, in each language; Russian exactly as it has always been.
    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        for (const TextRow &r : textRows()) {
            QTest::addRow("ru: %s", r.what) << "ru" << r.what << QString::fromUtf8(r.ru);
            QTest::addRow("en: %s", r.what) << "en" << r.what << QString::fromUtf8(r.en);
        }
    }
    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        QVERIFY(Language::use(language));
        // The row is found again by its name, since the data table carries strings and not the
        // function that makes the text. Names in textRows() must therefore be unique: with a
        // repeated one, both texts would be compared with the same expectation.
        for (const TextRow &r : textRows())
            if (what == QLatin1String(r.what))
                QCOMPARE(r.make(), expected);
    }

    // The prompt of any language is no name, whichever language is in use, so a
    // player whose language changed is never stuck with a player named by it.
    void promptOfEveryLanguageIsNoName_data()
    {
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<QString>("typed");
        // Each shipped language is crossed with each prompt. With ru and en that gives four rows,
        // among them the English prompt typed while Russian is in use.
        for (const QString &inUse : Language::shipped())
            for (const QString &prompt : Language::inEveryLanguage("Registration", RegPromptText))
                QTest::addRow("%s: %s", qPrintable(inUse), qPrintable(prompt)) << inUse << prompt;
    }
    void promptOfEveryLanguageIsNoName()
    {
        QFETCH(QString, inUse);
        QFETCH(QString, typed);
        QVERIFY(Language::use(inUse));
        QCOMPARE(classifyStart(typed, {}), StartKind::NoName);
        FreshRun run;
        QCOMPARE(startPlayer(run.m, typed, {}), RegNoNameMessage());
        // A refused start must leave no save file behind; the directory may be missing or empty.
        QVERIFY(!QDir(QStringLiteral("save")).exists() || QDir(QStringLiteral("save")).isEmpty());
    }
    void everyLanguageHasItsPrompt()
    {
        // Equal counts mean that no language lacks a prompt of its own, which would quietly leave
        // the crossed rows above short.
        QCOMPARE(Language::inEveryLanguage("Registration", RegPromptText).size(), Language::shipped().size());
    }

    // In a browser the controls and message boxes are drawn in Qt's face cut
    // down to a list of characters: a text with one outside it would be
    // drawn in boxes there.
    void everyTextIsInQtsWebFace_data()
    {
        QTest::addColumn<QString>("catalogue");
        const QDir translations(QStringLiteral(TEST_SOURCE_DIR "/../translations"));
        const QStringList files = translations.entryList({QStringLiteral("*.ts")});
        // A wrong path gives an empty list, not an error, so it has to be caught here.
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << translations.filePath(file);
    }
    void everyTextIsInQtsWebFace()
    {
        QFETCH(QString, catalogue);
        QFile list(QStringLiteral(TEST_SOURCE_DIR "/../packaging/web/qt-face.unicodes"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QList<std::pair<char32_t, char32_t>> kept;
        for (const QByteArray &range : list.readAll().trimmed().split(',')) {
            // Drops the two characters of the U+ prefix. U+0020-007E becomes 0x20 to 0x7E; an
            // entry without a hyphen has one part, which is both first and last, so it is a range
            // of one character.
            const QList<QByteArray> ends = range.mid(2).split('-');
            kept.append({ends.first().toUInt(nullptr, 16), ends.last().toUInt(nullptr, 16)});
            // toUInt gives 0 for what it cannot read, so a malformed entry fails here, as does a
            // range written backwards.
            QVERIFY2(kept.last().first > 0 && kept.last().first <= kept.last().second, range.constData());
        }
        QFile file(catalogue);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int texts = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView tag = xml.name();
            // Sources count as well as translations, because the Russian texts are the sources.
            // The plural forms inside a translation are read together with it, as child elements.
            if (tag != u"source" && tag != u"translation" && tag != u"numerusform")
                continue;
            // The rules are rich text: their markup is never drawn.
            QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The XML reader has already decoded the entities once, so the rich text's own tags
            // stand here as plain angle brackets.
            text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            // The order matters: with &amp; replaced first, a text meant to show the letters
            // &nbsp; would lose them to a space.
            text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            ++texts;
            // Whole code points are checked, so a character beyond U+FFFF is looked up once and
            // not as two surrogates.
            for (char32_t c : text.toUcs4()) {
                if (c == u'\n' || c == u'\t')
                    continue;
                const bool inFaces = std::any_of(kept.cbegin(), kept.cend(), [c](auto r) {
                    return r.first <= c && c <= r.second;
                });
                QVERIFY2(inFaces, qPrintable(QStringLiteral("U+%1 in: %2").arg(uint(c), 4, 16, QLatin1Char('0')).arg(text)));
            }
        }
        // atEnd() is also true after a parse error, so a broken catalogue would end the loop early
        // and pass without this check.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(texts > 0);
    }

    // A collection written in any language is the same file, byte for byte, and
    // a player's name, card names included, is never translated.
    void saveFilesDoNotDependOnTheLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Cyrillic") << "Игрок";
        QTest::newRow("Latin") << "Player";
        QTest::newRow("a card's name") << "Дама пики";
        // These words are just the beginning of the English prompt; a name is refused for being
        // the whole prompt, so this one is accepted.
        QTest::newRow("the English prompt's words") << "Pick a player";
    }
    void saveFilesDoNotDependOnTheLanguage()
    {
        QFETCH(QString, name);
        QByteArray first;
        for (const QString &language : Language::shipped()) {
            // Needed on every pass, because the reading loop below leaves its last language in
            // use.
            QVERIFY(Language::use(language));
            FreshRun run;
            QCOMPARE(startPlayer(run.m, name, {}), QString());
            QCOMPARE(run.m.PlayerName, name);
            QCOMPARE(QDir(QStringLiteral("save")).entryList(QDir::Files), QStringList{name + ".sav"});
            const QByteArray bytes = WorkDir::read(savePath(name));
            QVERIFY(!bytes.isEmpty());
            // The first language's bytes become the reference for the rest. Being empty can mean
            // "not set yet" because the check above rules out an empty file.
            if (first.isEmpty())
                first = bytes;
            QCOMPARE(bytes, first);
            // And it reads back as the same collection in every language.
            for (const QString &reader : Language::shipped()) {
                QVERIFY(Language::use(reader));
                const ReadResult r = readSave(name);
                QCOMPARE(r.error, QString());
                QCOMPARE(r.mask.left(36), InitialMask);
            }
        }
    }

private:
    struct TextRow {
        const char *what;
        // A function and not a string, so that the text is made when the test calls it, after the
        // language has been switched.
        std::function<QString()> make;
        const char *ru, *en;
    };
    // Kept out of the slots section, or Qt Test would take it for a test.
    static const std::vector<TextRow> &textRows()
    {
        // The length rows pin down that bytes are counted, while the message speaks of characters.
        // One over at 120 two-byte letters means 119 fit (238 bytes); thirteen over at 92
        // three-byte signs means 79 fit (237 bytes) and 80 do not (240). The amounts 1, 3, 6 and
        // 13 also walk through the Russian plural forms: 13 ends in 3 but takes the form of 6.
        static const std::vector<TextRow> rows{
            {"court card", [] { return CardTitle("Дама пики"); }, "Дама пики", "Queen of Spades"},
            {"number card", [] { return CardTitle("7 черви"); }, "7 черви", "7 of Hearts"},
            {"not a card", [] { return CardTitle("Вася"); }, "Вася", "Вася"},
            {"points", [] { return Rules::pointsText(15); }, "Количество очков: 15", "Points: 15"},
            {"no balance", [] { return Rules::placeholder(Rules::BalancePrefix); }, "Игровой баланс: -",
             "Game balance: -"},
            {"prompt", [] { return RegPrompt(); }, "Выберите имя игрока или введите свое",
             "Pick a player or type your name"},
            {"one over", [] { return nameProblem(QString(120, u'Ж')); },
             "Имя игрока слишком длинное для имени файла: сократите его на 1 символ.",
             "The player name is too long for a file name: shorten it by 1 character."},
            {"three over", [] { return nameProblem(QString(122, u'Ж')); },
             "Имя игрока слишком длинное для имени файла: сократите его на 3 символа.",
             "The player name is too long for a file name: shorten it by 3 characters."},
            {"six over", [] { return nameProblem(QString(125, u'Ж')); },
             "Имя игрока слишком длинное для имени файла: сократите его на 6 символов.",
             "The player name is too long for a file name: shorten it by 6 characters."},
            {"thirteen over", [] { return nameProblem(QString(92, u'€')); },
             "Имя игрока слишком длинное для имени файла: сократите его на 13 символов.",
             "The player name is too long for a file name: shorten it by 13 characters."},
            {"no cards", [] { return NoCardsMessage(); },
             "У Вас больше нет карт для ставки. Создайте нового игрока и начните игру заново",
             "You have no cards left to stake. Create a new player and start the game again."},
        };
        return rows;
    }
};

// The guiless main creates no QApplication, so nothing tested here may need a widget.
QTEST_GUILESS_MAIN(TstLanguage)
#include "tst_language.moc"
