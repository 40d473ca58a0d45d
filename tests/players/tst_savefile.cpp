// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "players/savefile.h"
#include "scripted.h"
#include "workdir.h"

using namespace SaveFormat;

namespace {

// Only the length of the name enters the scrambling, not its letters. The filler is random, so the
// size of the text varies from call to call.
QByteArray saveText(const QString &name, const QByteArray &mask)
{
    EngineRandom rnd;
    return ScrambleSave(Int16(name.size()), mask, rnd);
}

QByteArray randomMask(int length, quint32 seed)
{
    // A fixed seed gives the same mask on every run, so a failing case can be repeated.
    QRandomGenerator g(seed);
    QByteArray m;
    for (int i = 0; i < length; ++i)
        m += g.bounded(2) ? '1' : '0';
    return m;
}

// A scripted source for one save: filler count f, and every filler at u.
ScriptedRandom fillers(int f, int maskLength, float u)
{
    ScriptedRandom r;
    // Sixteen counts, 4 to 19, share the range from 0 to 1 equally. The added 0.5 aims at the
    // middle of a share, away from rounding at its edges: f = 4 gives 0.03125 and f = 19 gives
    // 0.96875.
    r.values.append((f - 4 + 0.5f) / 16.0f);
    // Besides the f fillers there is one for each pair of mask characters, rounded up. For 36
    // characters and f = 4 that is 4 + 18 = 22 draws after the one for the count.
    for (int i = 0; i < f + (maskLength + 1) / 2; ++i)
        r.values.append(u);
    return r;
}

// Differs from the initial mask at cards 3, 4 + 29 and nowhere else, so a read tells at once
// whether the old or the new save is in the file.
const QByteArray Collection = QByteArrayLiteral("110100000000000000000000000000001000"); // 1, 2, 4, 33

} // namespace

// Checks the save format from the inside out: first the scrambled text alone, then reading and
// writing files, then saves disturbed on purpose. ScriptedRandom fixes the filler count and codes
// where exact bytes or sizes matter; EngineRandom serves where any draw must work. The fault hook
// makes a chosen step of writeSave fail with a given error code, and the name source decides which
// temporary names it tries. Both are global to the program, so they must be reset between tests.
// Tests with files work in a WorkDir and create save/ themselves.
class TstSaveFile : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test and each table row, even when a check failed and left the
    // test early. Without it a leftover hook would disturb the next test and call a lambda whose
    // captured variables are gone.
    void cleanup()
    {
        setSaveFaultHook({});
        setTempNameSource({});
    }

    void knownText()
    {
        // Name length 1, mask "1", f = 4, every filler 140: the format by hand.
        ScriptedRandom r = fillers(4, 1, 0.0f);
        // The header comes first, then one filler, the mask character, and the four counted
        // fillers. The character is '1' plus the counter: 49 + 23 = 72, or 0x48.
        const QByteArray expected("\x31\x8c\x48\x8c\x8c\x8c\x8c", 7);
        QCOMPARE(ScrambleSave(1, "1", r), expected);
        // All six scripted values must be used up: one for the count and five for fillers. A
        // changed number of draws would otherwise go unnoticed.
        QVERIFY(r.values.isEmpty());
    }

    void fixtureReadsBack()
    {
        // Written by the game; if this fails, the save format has changed.
        WorkDir wd;
        QDir().mkdir("save");
        // The copy keeps its file name because the name's length, 7 characters here, is part of
        // the key for unscrambling.
        QVERIFY(QFile::copy(TEST_SOURCE_DIR "/players/fixtures/save/Игрок 1.sav", "save/Игрок 1.sav"));
        const ReadResult r = readSave(QStringLiteral("Игрок 1"));
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.mask.left(36), Collection);
    }

    void roundTrips_data()
    {
        QTest::addColumn<QByteArray>("mask");
        QTest::newRow("initial") << InitialMask;
        QTest::newRow("random") << randomMask(36, 7);
        QTest::newRow("odd length 35") << randomMask(35, 8);
        QTest::newRow("one character") << QByteArray("0");
        // A mask this long pushes the counter over its ceiling many times, so the reader has to
        // restart it at the same places as the writer.
        QTest::newRow("long, wraps the counter repeatedly") << randomMask(301, 9);
    }
    void roundTrips()
    {
        QFETCH(QByteArray, mask);
        EngineRandom rnd;
        for (int n = 1; n <= MaxNameLength; ++n) {
            const QByteArray text = ScrambleSave(n, mask, rnd);
            // The header holds the filler count twice over, added to the name length and two
            // offsets. Solving it for the count predicts the size: header, mask, one filler per
            // pair of characters, and the counted ones.
            QCOMPARE(text.size(), 1 + mask.size() + (mask.size() + 1) / 2 + (static_cast<uchar>(text[0]) - n - StartOffset - HeaderOffset) / 2);
            QCOMPARE(UnscrambleSave(n, text), mask);
        }
    }

    // A code below 32 could be a line break, and corruptFiles shows that a file starting with one
    // is taken for empty. Such a byte inside the text must therefore never be written.
    void everyCodeStaysPrintable()
    {
        // Over every admitted name length and filler count, with the fillers at both ends.
        for (int n = 1; n <= MaxNameLength; ++n)
            for (int f = 4; f <= 19; ++f)
                for (float u : {0.0f, 0.99999994f}) {
                    for (const QByteArray &mask : {QByteArray(36, '0'), QByteArray(36, '1')}) {
                        ScriptedRandom r = fillers(f, mask.size(), u);
                        const QByteArray text = ScrambleSave(n, mask, r);
                        QCOMPARE(text.size(), 55 + f);
                        for (char c : text) {
                            // Where char is signed, a code such as 140 would come out negative
                            // without this cast.
                            const int code = static_cast<uchar>(c);
                            if (code < 32 || code > 255)
                                QFAIL(qPrintable(QString("code %1 for n=%2 f=%3").arg(code).arg(n).arg(f)));
                        }
                        QCOMPARE(UnscrambleSave(n, text), mask);
                    }
                }
        // 140 is the lowest filler code, as knownText shows with a draw of 0. The restart value
        // must lie below the ceiling, or a restarted counter would be over it again at once.
        QVERIFY(CounterCeiling < 140);
        QVERIFY(RestartValue < CounterCeiling);
    }

    void counterWrapsRightAfterAFiller()
    {
        // Start 128 + 19 + offset lies above the ceiling: the very first mask
        // character, which follows a filler, is scrambled with the restart value.
        ScriptedRandom r = fillers(19, 36, 0.5f);
        const QByteArray text = ScrambleSave(128, InitialMask, r);
        QVERIFY(128 + 19 + StartOffset > CounterCeiling);
        // The character sits at index 2, after the header and the first filler. It is '1' because
        // the initial mask starts with card 1.
        QCOMPARE(static_cast<uchar>(text[2]), '1' + RestartValue);
        QCOMPARE(UnscrambleSave(128, text), InitialMask);
    }

    void refusedInput_data()
    {
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<QByteArray>("mask");
        QTest::newRow("name length 0") << 0 << InitialMask;
        QTest::newRow("name length 129") << 129 << InitialMask;
        QTest::newRow("negative") << -1 << InitialMask;
        QTest::newRow("empty mask") << 5 << QByteArray();
    }
    void refusedInput()
    {
        QFETCH(int, nameLength);
        QFETCH(QByteArray, mask);
        ScriptedRandom r; // draws nothing: an empty script would throw
        QVERIFY(ScrambleSave(nameLength, mask, r).isEmpty());
        const QByteArray valid("\x31\x8c\x48\x8c\x8c\x8c\x8c", 7);
        // Unscrambling must refuse the same inputs. The bad lengths are paired with a text known
        // to be good, so that the length alone can be the reason.
        QVERIFY(UnscrambleSave(nameLength, mask.isEmpty() ? QByteArray() : valid).isEmpty());
    }

    void cardsToMask_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QByteArray>("mask");
        QTest::newRow("four sixes") << QList<int>{1, 2, 3, 4} << InitialMask;
        QTest::newRow("first and last") << QList<int>{1, 36} << QByteArray("1" + QByteArray(34, '0') + "1");
        QTest::newRow("none") << QList<int>{} << QByteArray(36, '0');
        // The mask marks which cards are held, not how many times, so a duplicate sets the same
        // character again.
        QTest::newRow("a card twice") << QList<int>{4, 4} << QByteArray("0001" + QByteArray(32, '0'));
    }
    void cardsToMask()
    {
        QFETCH(QList<int>, cards);
        QFETCH(QByteArray, mask);
        Module1 m;
        for (int c : cards)
            m.PlayerCards.append(c);
        m.PlayerCardCount = cards.size();
        m.PlayerCards.append(36); // beyond the count: ignored
        QCOMPARE(CardsToMask(m), mask);
    }

    void newPlayersFileSize()
    {
        WorkDir wd;
        QDir().mkdir("save");
        EngineRandom rnd;
        rnd.reseed();
        for (int i = 0; i < 50; ++i) {
            // A rewrite keeps the tail of a longer earlier save. Without removing the file, its
            // size would show the longest save so far and not the latest one.
            QFile::remove("save/Вася.sav");
            QVERIFY(writeSave(QStringLiteral("Вася"), InitialMask, rnd).isEmpty());
            const qint64 size = QFileInfo("save/Вася.sav").size();
            // 1 header + 36 mask characters + 18 fillers = 55, plus 4 to 19 counted fillers, gives
            // 59 to 74 bytes.
            QVERIFY2(size >= 59 && size <= 74, qPrintable(QString::number(size)));
            QCOMPARE(readSave(QStringLiteral("Вася")).mask, InitialMask);
        }
    }

    void shorterRewriteKeepsOldBytes()
    {
        WorkDir wd;
        QDir().mkdir("save");
        ScriptedRandom longer = fillers(19, 36, 0.9f);
        QVERIFY(writeSave("p", InitialMask, longer).isEmpty());
        const QByteArray before = WorkDir::read("save/p.sav");
        // 55 + 19 = 74 bytes. The second save needs just 55 + 4 = 59, so 15 old bytes remain
        // behind it.
        QCOMPARE(before.size(), 74);
        ScriptedRandom shorter = fillers(4, 36, 0.1f);
        QVERIFY(writeSave("p", Collection, shorter).isEmpty());
        const QByteArray after = WorkDir::read("save/p.sav");
        QCOMPARE(after.size(), 74);
        QCOMPARE(after.mid(59), before.mid(59)); // the old tail stays behind the new text
        const ReadResult r = readSave("p");
        QCOMPARE(r.mask.left(36), Collection);
        // The reader goes on into the old tail and returns extra characters. Callers must use the
        // first 36 and not rely on the length of the mask.
        QVERIFY(r.mask.size() > 36);
    }

    void corruptFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("файл пуст");
        QTest::newRow("only a line break") << QByteArray("\r\nabc") << QStringLiteral("файл пуст");
        QTest::newRow("filler longer than the text") << QByteArray("\xff" "abc") << QStringLiteral("заголовок");
        // Header and name length are those of knownText, so the counter for the third byte is 23
        // again: 16 - 23 = -7 is no character code.
        QTest::newRow("code below zero") << QByteArray("\x31\x8c\x10\x8c\x8c\x8c\x8c") << QStringLiteral("повреждено");
        QTest::newRow("code above 255") << QByteArray("\x01\x8c\xff\x8c") << QStringLiteral("повреждено");
        // Decodes without error, but into a few characters that are no collection.
        QByteArray counting;
        for (int i = 1; i <= 60; ++i)
            counting += char(i);
        QTest::newRow("bytes 1 to 60") << counting << QStringLiteral("нет коллекции");
        // A whole text has at least 59 bytes, so the first 40 cannot hold all 36 cards.
        QTest::newRow("a collection cut short") << saveText("x", Collection).left(40) << QStringLiteral("нет коллекции");
        QByteArray two = Collection;
        // Scrambling takes any character, so the text itself is well formed. The reader has to
        // check the decoded characters up to the very last card.
        two[35] = '2';
        QTest::newRow("a 2 at the last card") << saveText("x", two) << QStringLiteral("нет коллекции");
    }
    void corruptFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        WorkDir wd;
        QDir().mkdir("save");
        WorkDir::write("save/x.sav", content);
        const ReadResult r = readSave("x");
        QVERIFY(r.mask.isEmpty());
        QVERIFY2(r.error.contains(problem), qPrintable(r.error));
        QVERIFY(r.error.contains(QStringLiteral("«x»")));
        // Reading must leave a damaged file as it was, so the player can still try to rescue it.
        QCOMPARE(WorkDir::read("save/x.sav"), content);
    }

    // Whatever the game writes reads back as a collection, with or without
    // the leftover bytes of a longer earlier save.
    void everySavedFileIsACollection()
    {
        for (quint32 seed = 0; seed < 500; ++seed) {
            const int length = 1 + seed % 128;
            const QByteArray mask = randomMask(36, seed);
            // The two counts always differ by 8, so the older text is 8 bytes longer and leaves a
            // tail. For seed 5 they are 9 and 17, giving texts of 64 and 72 bytes.
            ScriptedRandom shorter = fillers(4 + seed % 8, 36, (seed % 10) / 10.0f);
            ScriptedRandom longer = fillers(12 + seed % 8, 36, (seed % 7) / 7.0f);
            const QByteArray old = ScrambleSave(Int16(length), randomMask(36, ~seed), longer);
            const QByteArray text = ScrambleSave(Int16(length), mask, shorter);
            // The second file is what a rewrite leaves on disk: the new text with the end of the
            // old one behind it.
            for (const QByteArray &file : {text, text + old.mid(text.size())}) {
                const ReadResult r = decodeSaveFile(QString(length, u'я'), file);
                QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
                QCOMPARE(r.mask.left(36), mask);
            }
        }
    }

    // A file whose name leaves no room for a temporary file beside it (made
    // elsewhere, or by an earlier build) is still rewritten: in place.
    void overLongExistingFileIsRewrittenInPlace()
    {
        WorkDir wd;
        QDir().mkdir("save");
        const QString name(125, u'Ж'); // 254 bytes with ".sav"
        // The temporary name adds a dot in front and 11 bytes behind: 254 + 12 = 266, more than
        // the 255 allowed.
        QVERIFY(!tempNameFits(name + ".sav"));
        ScriptedRandom first = fillers(10, 36, 0.5f);
        // The file is placed directly, since registration refuses a name this long. The scrambling
        // counts characters, 125, and not the 250 bytes.
        WorkDir::write(savePath(name), ScrambleSave(Int16(125), InitialMask, first));
        QCOMPARE(readSave(name).mask, InitialMask);
        EngineRandom rnd;
        QCOMPARE(writeSave(name, Collection, rnd), QString());
        QCOMPARE(readSave(name).mask.left(36), Collection);
        QCOMPARE(writeSave(name, InitialMask, rnd), QString());
        QCOMPARE(readSave(name).mask.left(36), InitialMask);
        QCOMPARE(QDir("save").entryList(QDir::Files | QDir::Hidden), QStringList{name + ".sav"});
    }

    void missingFileIsAMessage()
    {
        WorkDir wd;
        const ReadResult r = readSave("nobody");
        QVERIFY(r.error.contains(QStringLiteral("не найдены")));
    }

    void failedSaveKeepsTheOldCollection_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<int>("occurrence");
        // The steps before the new file takes the place of the old one, and that replacement
        // itself. A failed folder sync is treated differently and has its own test.
        for (auto s : {SaveStep::CreateTemp, SaveStep::Write, SaveStep::Flush, SaveStep::Close, SaveStep::Rename})
            QTest::newRow(qPrintable(QString("step %1").arg(int(s)))) << int(s) << 1;
        QTest::newRow("out of space") << int(SaveStep::Write) << 1;
    }
    void failedSaveKeepsTheOldCollection()
    {
        QFETCH(int, failing);
        QFETCH(int, occurrence);
        WorkDir wd;
        QDir().mkdir("save");
        EngineRandom rnd;
        QVERIFY(writeSave("p", InitialMask, rnd).isEmpty());
        const QByteArray old = WorkDir::read("save/p.sav");
        int seen = 0;
        // A result of 0 lets the step go on; any other value is the error it fails with. The
        // counter grows only when the step matches, so occurrence 1 means the first time that step
        // is reached.
        setSaveFaultHook([&](SaveStep s) { return int(s) == failing && ++seen == occurrence ? ENOSPC : 0; });
        const QString err = writeSave("p", Collection, rnd);
        setSaveFaultHook({});
        QVERIFY2(err.contains(QStringLiteral("нет места")), qPrintable(err));
        QVERIFY(err.contains(QStringLiteral("save/p.sav")));
        // The old save must be identical byte for byte, not merely readable, because the new text
        // goes to a separate file first.
        QCOMPARE(WorkDir::read("save/p.sav"), old);
        QCOMPARE(QDir("save").entryList(QDir::Files | QDir::Hidden), QStringList{"p.sav"}); // no temporary left
    }

    // Another program takes the temporary name after the save's clean-up and
    // before the save creates it: the save picks another name and leaves that
    // file alone; only when every name it tries is taken does it fail.
    void takenTemporaryNameIsPassedOver_data()
    {
        QTest::addColumn<bool>("rewrite");
        QTest::addColumn<int>("taken");
        QTest::newRow("first save, first name taken") << false << 1;
        QTest::newRow("rewrite, first name taken") << true << 1;
        QTest::newRow("rewrite, three names taken") << true << 3;
        QTest::newRow("rewrite, every name taken") << true << 100;
    }
    void takenTemporaryNameIsPassedOver()
    {
        QFETCH(bool, rewrite);
        QFETCH(int, taken);
        WorkDir wd;
        QDir().mkdir("save");
        EngineRandom rnd;
        if (rewrite)
            QVERIFY(writeSave("p", InitialMask, rnd).isEmpty());
        const QByteArray old = WorkDir::read("save/p.sav");
        int tries = 0;
        QStringList others;
        // The save asks for a name just before it tries to create the file, so creating the rival
        // file in here hits the gap between clean-up and creation. The names run T00001, T00002
        // and so on, six characters like real ones.
        setTempNameSource([&] {
            const QString part = QStringLiteral("T%1").arg(++tries, 5, 10, QLatin1Char('0'));
            if (tries <= taken) {
                others << QStringLiteral("save/.p.sav.%1.tmp").arg(part);
                WorkDir::write(others.last(), "another program's");
            }
            return part;
        });
        const QString err = writeSave("p", Collection, rnd);
        setTempNameSource({});
        QStringList expected = QDir("save").entryList(QDir::Files | QDir::Hidden);
        for (const QString &other : others) {
            QCOMPARE(WorkDir::read(other), QByteArrayLiteral("another program's"));
            // The rival files are taken off the listing, so the last check sees just what the save
            // itself left behind.
            expected.removeOne(QFileInfo(other).fileName());
        }
        if (taken < 100) {
            QVERIFY2(err.isEmpty(), qPrintable(err));
            // One call for each taken name and one for the free name: with three taken, the fourth
            // succeeds.
            QCOMPARE(tries, taken + 1);
            QCOMPARE(readSave("p").mask.left(36), Collection);
        } else {
            QVERIFY2(err.contains(QStringLiteral("save/p.sav")), qPrintable(err));
            QVERIFY2(err.contains(QStringLiteral("файл с таким именем уже существует")), qPrintable(err));
            // The save gives up after 100 names, so a folder full of rivals cannot keep it in an
            // endless loop.
            QCOMPARE(tries, 100);
            QCOMPARE(WorkDir::read("save/p.sav"), old);
        }
        QCOMPARE(expected, QStringList{"p.sav"}); // nothing else left behind
    }

    void folderSyncFailureStillSaves()
    {
        WorkDir wd;
        QDir().mkdir("save");
        EngineRandom rnd;
        // The folder is synced after the new file is in place. An error there must not be reported
        // as a lost save, since the new collection can already be read.
        setSaveFaultHook([](SaveStep s) { return s == SaveStep::SyncFolder ? EIO : 0; });
        QVERIFY(writeSave("p", Collection, rnd).isEmpty());
        QCOMPARE(readSave("p").mask.left(36), Collection);
    }

    void folderWithoutNewFilesWritesInPlace()
    {
        WorkDir wd;
        QDir().mkdir("save");
        ScriptedRandom longer = fillers(19, 36, 0.9f);
        QVERIFY(writeSave("p", InitialMask, longer).isEmpty());
        // Being denied a new file is not the end: the save writes straight into the existing one.
        // Lack of space at the same step is an error instead, as failedSaveKeepsTheOldCollection
        // shows.
        setSaveFaultHook([](SaveStep s) { return s == SaveStep::CreateTemp ? EACCES : 0; });
        ScriptedRandom shorter = fillers(4, 36, 0.1f);
        QVERIFY(writeSave("p", Collection, shorter).isEmpty());
        // The 59 new bytes go over the start of the old 74 without shortening the file, as in a
        // normal rewrite.
        QCOMPARE(WorkDir::read("save/p.sav").size(), 74);
        QCOMPARE(readSave("p").mask.left(36), Collection);
    }

    void refusedNameWritesNothing()
    {
        WorkDir wd;
        QDir().mkdir("save");
        // An empty script throws on the first draw, so the name must be refused before any
        // scrambling starts.
        ScriptedRandom r;
        const QString name(129, u'x');
        QVERIFY(!writeSave(name, InitialMask, r).isEmpty());
        QVERIFY(QDir("save").isEmpty());
    }
};

// This main creates no application object, so nothing tested here may depend on one, an event loop
// for example.
QTEST_APPLESS_MAIN(TstSaveFile)
#include "tst_savefile.moc"
