// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDirIterator>
#include <QtTest>

#include "cardlists.h"
#include "freshrun.h"
#include "players/registration.h"
#include "players/savefile.h"
#include "shell/language.h"
#include "cards/catalogue.h"
#include "stakes/transfer.h"
#include "scripted.h"
#include "workdir.h"

// Follows a typed name until it is a running player: the text is classified and checked, the save
// folder listed, the save created or opened, and its mask split into two hands. A slot ending in
// _data fills the table that Qt Test feeds row by row to the slot of the same name without that
// ending. Tests that touch files set up a WorkDir or FreshRun first, because the paths they use,
// such as save/, are relative. Success of startPlayer and writeSave is an empty message, so many
// checks compare the returned text with an empty string and then look at what is on disk.
class TstRegistration : public QObject {
    Q_OBJECT
private slots:
    // The messages are checked in the game's own language, plural forms and all.
    void initTestCase() { QVERIFY(Language::use(Language::Own)); }

    // Character i of the mask, counted from 1, stands for card i. A '0' gives the card to the
    // computer; any other character, or a missing one, gives it to the player. So "0000" leaves
    // cards 5 to 36 with the player.
    void distribute_data()
    {
        QTest::addColumn<QByteArray>("mask");
        QTest::addColumn<QList<int>>("player");
        QTest::newRow("initial") << InitialMask << range(1, 4);
        QTest::newRow("all zero") << QByteArray(36, '0') << QList<int>{};
        QTest::newRow("empty: all to the player") << QByteArray() << range(1, 36);
        QTest::newRow("short: the rest to the player") << QByteArray("0000") << range(5, 36);
        QTest::newRow("other characters count as the player's") << QByteArray("x0" + QByteArray(34, '0')) << QList<int>{1};
        QTest::newRow("beyond 36 ignored") << QByteArray(36, '0') + "1111" << QList<int>{};
    }
    void distribute()
    {
        QFETCH(QByteArray, mask);
        QFETCH(QList<int>, player);
        Module1 m;
        m.PlayerCards = {7, 8, 9}; // a previous player's cards go entirely
        m.PlayerCardCount = 3;
        distributeMask(m, mask);
        QCOMPARE(ints(m.PlayerCards, m.PlayerCardCount), player);
        QList<int> comp;
        // The computer must hold exactly the cards the player does not, so that no card of the 36
        // is lost or held twice. With the initial mask the player has 1 to 4 and the computer 5 to
        // 36, in ascending order.
        for (int i = 1; i <= 36; ++i)
            if (!player.contains(i))
                comp.append(i);
        QCOMPARE(ints(m.CompCards, m.CompCardCount), comp);
    }

    // The text must match a listed name exactly, letter case and trailing spaces included;
    // otherwise it starts a new player. The untouched prompt counts as no name at all.
    void classify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("prompt") << RegPrompt() << int(StartKind::NoName);
        QTest::newRow("listed") << QStringLiteral("Вася") << int(StartKind::Registered);
        QTest::newRow("trailing space") << QStringLiteral("Вася ") << int(StartKind::NewPlayer);
        QTest::newRow("other case") << QStringLiteral("вася") << int(StartKind::NewPlayer);
        QTest::newRow("new") << QStringLiteral("Петя") << int(StartKind::NewPlayer);
    }
    void classify()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QCOMPARE(int(classifyStart(text, {QStringLiteral("Вася"), QStringLiteral("Коля")})), kind);
    }

    // The second column is a fragment that the refusal must contain, so each row also proves that
    // the name was refused for the right reason.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty") << QString() << QStringLiteral("пуст");
        // In Latin letters 129 characters are also 129 bytes, far below the file name limit, so
        // here the limit of 128 characters refuses the name.
        QTest::newRow("129 characters") << QString(129, u'a') << QStringLiteral("128");
        QTest::newRow("300 characters") << QString(300, u'a') << QStringLiteral("128");
        QTest::newRow("slash") << QStringLiteral("../etc/passwd") << QStringLiteral("/");
        QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("\\");
        QTest::newRow("dot") << QStringLiteral(".") << QStringLiteral("точ");
        QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("точ");
        QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("управляющие");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("управляющие");
        QTest::newRow("delete") << QStringLiteral("a\x7f") << QStringLiteral("управляющие");
        // A save needs room for its temporary file: ".NAME.sav.XXXXXX.tmp" in 255 bytes.
        QTest::newRow("cyrillic one past the limit") << QString(120, u'Ж') << QStringLiteral("сократите его на 1 символ.");
        // The temporary name adds 16 bytes to the player's name. Here 119 * 2 + 2 = 240 bytes, and
        // 240 + 16 = 256 is one too many; dropping the one-byte "b" is enough.
        QTest::newRow("mixed one past the limit") << QString(119, u'Ж') + "ab" << QStringLiteral("на 1 символ.");
        // 122 * 2 + 16 = 260 bytes, 5 over the limit. Letters of two bytes each have to go whole,
        // so the advice rounds up to 3.
        QTest::newRow("cyrillic 122 letters") << QString(122, u'Ж') << QStringLiteral("на 3 символа.");
        // 125 * 2 + 16 = 266 bytes, 11 over, hence 6 letters. Together with 1 and 3 this covers
        // the three Russian plural forms.
        QTest::newRow("cyrillic 125 letters") << QString(125, u'Ж') << QStringLiteral("на 6 символов.");
        // Windows' rules hold on every system: a save folder may move between them.
        const auto reserved = [](const QString &name) {
            // These rows expect the whole sentence, with the name quoted as it was typed: "con"
            // stays in small letters although the device is CON.
            return QStringLiteral("Имя «%1» нельзя использовать: оно зарезервировано в Windows. Выберите другое.").arg(name);
        };
        QTest::newRow("colon") << QStringLiteral("a:b") << QStringLiteral(":");
        QTest::newRow("question mark") << QStringLiteral("a?") << QStringLiteral("?");
        QTest::newRow("star, quote, brackets, bar") << QStringLiteral("*\"<>|") << QStringLiteral("*");
        QTest::newRow("CON") << QStringLiteral("con") << reserved(QStringLiteral("con"));
        // Windows looks at the part before the first dot, so further extensions do not make a
        // device name usable.
        QTest::newRow("NUL with two extensions") << QStringLiteral("nul.tar.gz") << reserved(QStringLiteral("nul.tar.gz"));
        QTest::newRow("CONIN$") << QStringLiteral("CONIN$") << reserved(QStringLiteral("CONIN$"));
        QTest::newRow("conout$ with extension") << QStringLiteral("conout$.x") << reserved(QStringLiteral("conout$.x"));
        // Windows takes the superscripts one, two and three for digits in COM and LPT names.
        // Superscript four is not among them and is admitted further down.
        QTest::newRow("COM superscript one") << QStringLiteral("COM\u00B9") << reserved(QStringLiteral("COM\u00B9"));
        QTest::newRow("LPT superscript three") << QStringLiteral("lpt\u00B3") << reserved(QStringLiteral("lpt\u00B3"));
        QTest::newRow("COM1 with extension") << QStringLiteral("COM1.txt") << reserved(QStringLiteral("COM1.txt"));
        QTest::newRow("lpt9 with a space") << QStringLiteral("lpt9 ") << reserved(QStringLiteral("lpt9 "));
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, says);
        const QString problem = nameProblem(name);
        // An admitted name gives an empty problem, which contains none of the fragments, so it
        // fails here too. The full message is printed to show which rule answered instead.
        QVERIFY2(problem.contains(says), qPrintable(problem));
    }

    void admittedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cyrillic") << QStringLiteral("Вася");
        QTest::newRow("spaces around") << QStringLiteral("  Вася  ");
        QTest::newRow("punctuation") << QStringLiteral("Dr. Who, 2-й!");
        QTest::newRow("latin at the limit, 128 letters") << QString(128, u'a');
        QTest::newRow("cyrillic at the limit, 119 letters") << QString(119, u'Ж');
        // 119 * 2 + 1 = 239 bytes, and with the 16 of the temporary name exactly 255. One byte
        // more is refused in refusedNames.
        QTest::newRow("mixed at the limit, 239 bytes") << QString(119, u'Ж') + "a";
        // The file name goes on with ".sav", so the dot, like the space in the next row, is not at
        // its end, where Windows would drop it.
        QTest::newRow("trailing dot") << QStringLiteral("Вася.");
        QTest::newRow("trailing space") << QStringLiteral("Вася ");
        QTest::newRow("CON inside a word") << QStringLiteral("CONSOLE");
        QTest::newRow("COM superscript four is no device") << QStringLiteral("COM\u2074");
        QTest::newRow("COM0 is no device") << QStringLiteral("COM0");
        QTest::newRow("dots and more") << QStringLiteral("...a");
    }
    // An admitted name can be created, saved, read back and saved again.
    void admittedNames()
    {
        QFETCH(QString, name);
        QCOMPARE(nameProblem(name), QString());
        FreshRun run;
        QCOMPARE(startPlayer(run.m, name, {}), QString());
        // The comparison stops at 36 characters because a file may carry bytes of an earlier,
        // longer save, and those decode into extra characters after the collection.
        QCOMPARE(readSave(name).mask.left(36), InitialMask);
        // Cards 5 to 8 and 36: no card in common with the initial 1 to 4, so a save that silently
        // did nothing would be noticed.
        const QByteArray later = "000011110000000000000000000000000001";
        QCOMPARE(writeSave(name, later, run.rnd), QString());
        QCOMPARE(readSave(name).mask.left(36), later);
        // Hidden files must be listed as well: temporary names start with a dot, and so does the
        // save of the player "...a".
        QCOMPARE(QDir("save").entryList(QDir::Files | QDir::Hidden), QStringList{name + ".sav"});
    }

    // Only regular files whose name ends in a small-letter ".sav" count as players, so "X.SAV" and
    // "c.sav.bak" are left out while ".hidden.sav" is kept. The order follows character codes: the
    // dot, capitals, small letters, then Cyrillic.
    void listingIsCaseSensitiveAndStable()
    {
        WorkDir wd;
        QDir().mkdir("save");
        QStringList files{"b.sav", "A.sav", "X.SAV", "c.sav.bak", ".hidden.sav", "Жора.sav"};
        QStringList expected{".hidden", "A", "b", QStringLiteral("Жора")};
        // Where letter case does not tell files apart, "a.sav" would be the same file as "A.sav",
        // so the pair is tried only on other systems. Its place is index 2, between "A" and "b".
        if (!CaseBlindFiles) {
            files << "a.sav";
            expected.insert(2, "a");
        }
        for (const QString &f : files)
            WorkDir::write("save/" + f, "x");
        // A folder with a fitting name is not a save and must not show up as a player.
        QDir().mkdir("save/dir.sav");
        const Listing l = listPlayers();
        QVERIFY(l.error.isEmpty());
        QCOMPARE(l.names, expected);
    }

    void missingFolderIsCreated()
    {
        WorkDir wd;
        const Listing l = listPlayers();
        QVERIFY(l.error.isEmpty());
        QVERIFY(l.names.isEmpty());
        QVERIFY(QFileInfo("save").isDir());
    }

    // A plain file called save blocks the folder. The error has to name it, and the file must
    // survive, since it may be the user's own.
    void folderThatCannotBeCreated()
    {
        WorkDir wd;
        WorkDir::write("save", "a file where the folder should be");
        const Listing l = listPlayers();
        QVERIFY2(l.error.contains(QStringLiteral("save")), qPrintable(l.error));
        QCOMPARE(WorkDir::read("save"), QByteArray("a file where the folder should be"));
    }

    void newPlayerNeverOverwritesAFile()
    {
        // A name the file system equates with a registered one must not replace its file.
        WorkDir wd;
        QDir().mkdir("save");
        WorkDir::write("save/Вася.sav", "keep me");
        // The script is empty and would throw at the first draw, so the refusal has to come before
        // any random number is taken.
        ScriptedRandom rnd;
        Module1 m;
        m.Rnd = &rnd;
        // The list of registered names is empty although the file exists. startPlayer therefore
        // has to find the clash on disk and cannot rely on the list alone.
        const QString err = startPlayer(m, QStringLiteral("Вася"), {});
        QVERIFY(err.contains(QStringLiteral("уже существует")));
        QCOMPARE(WorkDir::read("save/Вася.sav"), QByteArray("keep me"));
        QVERIFY(m.PlayerName.isEmpty());
    }

    // The second column says whether startPlayer must refuse. Admitted rows are here too, to prove
    // that a normal start leaves the other files alone.
    void hostileNamesTouchNothingElse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("parent folder") << QStringLiteral("../outside") << true;
        QTest::newRow("dot dot") << QStringLiteral("..") << true;
        QTest::newRow("dot") << QStringLiteral(".") << true;
        QTest::newRow("absolute") << QStringLiteral("/tmp/x") << true;
        QTest::newRow("backslash") << QStringLiteral("..\\outside") << true;
        QTest::newRow("line feed") << QStringLiteral("Вася\n") << true;
        QTest::newRow("escape") << QStringLiteral("\x1b[31m") << true;
        QTest::newRow("129 characters") << QString(129, u'z') << true;
        QTest::newRow("300 characters") << QString(300, u'z') << true;
        // 126 * 2 + 4 = 256 bytes: even the save itself would not fit into 255.
        QTest::newRow("cyrillic over the byte limit") << QString(126, u'Щ') << true;
        // The save would fit with 122 * 2 + 4 = 248 bytes, but its temporary file needs 260.
        QTest::newRow("cyrillic too long for a safe save") << QString(122, u'Щ') << true;
        // Where letter case does not tell files apart, the registered player's
        // file is there already: refused rather than overwritten.
        QTest::newRow("registered name in capitals") << QStringLiteral("ВАСЯ") << CaseBlindFiles;
        QTest::newRow("registered name in lower case") << QStringLiteral("вася") << CaseBlindFiles;
        QTest::newRow("registered name") << QStringLiteral("Вася") << false;
        QTest::newRow("a device name") << QStringLiteral("CON") << true;
        QTest::newRow("a colon") << QStringLiteral("c:x") << true;
    }
    void hostileNamesTouchNothingElse()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // The game runs in game/, beside a file that nothing may touch.
        WorkDir wd;
        WorkDir::write("outside.sav", "not a save");
        QDir().mkpath("game/save");
        QDir::setCurrent("game");
        EngineRandom rnd;
        // All 36 cards, unlike the four of a new player, so replacing this save with an initial
        // one changes the snapshot.
        QVERIFY(writeSave(QStringLiteral("Вася"), QByteArray(36, '1'), rnd).isEmpty());
        auto snapshot = [&wd] {
            QMap<QString, QByteArray> files;
            QDirIterator it(wd.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString f = it.next();
                // Canonical paths make the keys independent of links in the temporary folder's
                // path, so they can be compared with the path of the created file below.
                files.insert(QFileInfo(f).canonicalFilePath(), WorkDir::read(f));
            }
            return files;
        };
        const auto before = snapshot();
        Module1 m;
        m.Rnd = &rnd;
        const QString message = startPlayer(m, name, {QStringLiteral("Вася")});
        auto after = snapshot();
        QCOMPARE(message.isEmpty(), !refused);
        if (!refused) {
            const QString made = QFileInfo(savePath(name)).canonicalFilePath();
            QVERIFY(made.startsWith(QDir::current().canonicalPath() + "/save/"));
            // A new player's own file is the one permitted change and is taken out of the
            // comparison. A file that was there before stays in, so a change to its bytes still
            // fails the test.
            if (!before.contains(made))
                after.remove(made);
        }
        QCOMPARE(after, before);
    }

    // A save changes nothing but its own file: a player registers and then
    // finishes a match beside one neighbour file; only a temporary file that
    // a killed save of this very player left behind may go.
    void saveTouchesOnlyItsOwnFile_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("neighbour");
        QTest::addColumn<bool>("removed");
        // This neighbour belongs to a player whose name looks like the start of one of q's
        // temporary files. Clean-up by a loose pattern such as ".q.sav.*" would delete that
        // player's save.
        QTest::newRow("the player .q.sav.ab") << "q" << ".q.sav.ab.sav" << false;
        QTest::newRow("the player .q.sav.abcdef") << "q" << ".q.sav.abcdef.sav" << false;
        QTest::newRow("the player q.sav.XyZ123") << "q" << "q.sav.XyZ123.sav" << false;
        QTest::newRow("a hidden backup") << "q" << ".q.sav.backup" << false;
        QTest::newRow("a backup") << "q" << "q.sav.backup" << false;
        QTest::newRow("another player") << "q" << QStringLiteral("Вася.sav") << false;
        QTest::newRow("the player XXXXXXq") << "q" << "XXXXXXq.sav" << false;
        QTest::newRow("q beside the player XXXXXXq") << "XXXXXXq" << "q.sav" << false;
        QTest::newRow("an earlier build's leftover shape") << "q" << ".q.sav.Ab12Cd" << false;
        QTest::newRow("another player's leftover") << "q" << ".qq.sav.Ab12Cd.tmp" << false;
        // The one shape that may go: a dot, the player's file name, a dot, six characters and
        // ".tmp". The rows above each differ from it in some part.
        QTest::newRow("a leftover of a killed save") << "q" << ".q.sav.Ab12Cd.tmp" << true;
    }
    void saveTouchesOnlyItsOwnFile()
    {
        QFETCH(QString, player);
        QFETCH(QString, neighbour);
        QFETCH(bool, removed);
        WorkDir wd;
        QDir().mkdir("save");
        const QByteArray content = "\x01 whatever it holds \xff";
        WorkDir::write("save/" + neighbour, content);
        const QStringList listed = listPlayers().names;
        EngineRandom rnd;
        Module1 m;
        m.Rnd = &rnd;
        QCOMPARE(startPlayer(m, player, listed), QString());
        // settleMatch needs a stake from each side, so the first card of each hand is put up by
        // name.
        m.PlayerStake = CardName(m.PlayerCards[0]);
        m.CompStake = CardName(m.CompCards[0]);
        QCOMPARE(settleMatch(m, Outcome::Won).saveError, QString());

        QStringList expected{player + ".sav"};
        if (!removed)
            expected << neighbour;
        // The list was built as player, then neighbour, while the folder is read in name order.
        expected.sort();
        QCOMPARE(QDir("save").entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        if (!removed)
            QCOMPARE(WorkDir::read("save/" + neighbour), content);
        // The player starts with four cards and wins the computer's stake: 4 + 1 = 5. This proves
        // that the second save really happened.
        QCOMPARE(readSave(player).mask.left(36).count('1'), 5);
    }

    void refusedStartChangesNothing()
    {
        WorkDir wd;
        Module1 m;
        ScriptedRandom rnd;
        m.Rnd = &rnd;
        m.PlayerName = QStringLiteral("before");
        QVERIFY(!startPlayer(m, QStringLiteral("a/b"), {}).isEmpty());
        QVERIFY(!startPlayer(m, RegPrompt(), {}).isEmpty());
        QCOMPARE(m.PlayerName, QStringLiteral("before"));
        // Used as a path, "a/b" would need a folder save/a, so its absence shows that the name was
        // refused before any path was made from it.
        QVERIFY(!QFileInfo::exists("save/a"));
    }
};

// This main creates a QCoreApplication but no graphical one, so the tests run without a display.
QTEST_GUILESS_MAIN(TstRegistration)
#include "tst_registration.moc"
