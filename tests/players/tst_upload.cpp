// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "players/savefile.h"
#include "players/upload.h"
#include "random.h"
#include "workdir.h"

namespace {

// Feeds receiveUpload good, bad and renamed save files and checks its verdict, its message and
// what it leaves on disk. In the data-driven tests a WorkDir comes first, then files laid down
// with InitialMask, then a map of path to bytes, which is compared with a new snapshot() once
// receiveUpload has run. A refusal or a question must leave that map as it was, and a stored
// upload may alter one entry. Uploads carry the mask below unless a row gives another, and
// readSave has to return the same mask under the player's own name.
const QByteArray Collection = QByteArrayLiteral("110100000000000000000000000000001000");

// The content depends on the name through its length alone. "Вася", "Маша" and "Петя" are
// interchangeable here, so a row that needs somebody else's file must use a name of another
// length, such as "Василий" with 7 letters against 4.
QByteArray saveText(const QString &name, const QByteArray &mask)
{
    // Each save gets a generator of its own, so no call is affected by the draws of an earlier
    // one.
    EngineRandom rnd;
    return ScrambleSave(Int16(name.size()), mask, rnd);
}

// Every file below the working folder with its bytes.
QMap<QString, QByteArray> snapshot()
{
    QMap<QString, QByteArray> files;
    // Hidden is needed for names with a leading dot, such as ".Лиса.sav", which Unix would leave
    // out of the listing. Folders are not listed, so an empty one makes no difference to the map.
    QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The iterator's paths begin with "./", which is why tests put that in front of savePath()
        // when they add an entry. The map sorts its keys, so the order of the walk doesn't matter.
        files.insert(path, WorkDir::read(path));
    }
    return files;
}

// A save folder with Вася (in play) and, when registered, the named player;
// every file below the working folder as it then is.
QMap<QString, QByteArray> saveFolderWith(const QString &name, bool registered)
{
    // The path is relative, so the caller's WorkDir must exist before this runs.
    QDir().mkdir("save");
    WorkDir::write("save/Вася.sav", saveText("Вася", InitialMask));
    if (registered)
        WorkDir::write(savePath(name), saveText(name, InitialMask));
    return snapshot();
}

} // namespace

class TstUpload : public QObject {
    Q_OBJECT
private slots:
    // A file that is refused, or that would replace a player without leave,
    // changes nothing in the working folder.
    void refusedChangesNothing_data()
    {
        // The names and types here must match the QFETCH lines of the test, and each row streams
        // its values in this same order.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("says");
        // The column holds an int, and QtTest checks the type of what is streamed into it, so the
        // enum value is converted once here.
        const auto R = int(UploadVerdict::Refused);
        const QByteArray good = saveText("Петя", Collection);
        // Replacing is allowed in every Refused row, so a refusal can't come from missing leave.
        QTest::newRow("not a .sav") << "Петя.txt" << good << true << R << "«.sav»";
        QTest::newRow("only the suffix") << ".sav" << good << true << R << "«.sav»";
        // From the save folder this path would lead to the Петя.sav that the test lays one level
        // up, and the snapshot would show that file overwritten.
        QTest::newRow("a path upwards") << "../Петя.sav" << good << true << R << "«/»";
        QTest::newRow("a Windows path") << "..\\Петя.sav" << good << true << R << "«/»";
        QTest::newRow("a device name") << "con.sav" << saveText("con", Collection) << true << R << "зарезервировано в Windows";
        // The hex escape ends at the Cyrillic letter. A Latin a to f or a digit right after it
        // would be read as part of the number.
        QTest::newRow("a control character") << "Пе\x01тя.sav" << good << true << R << "управляющие";
        // The name has 129 letters while the content is made for 128, and the message must still
        // be about the length.
        QTest::newRow("a name too long") << QString(129, u'я') + ".sav" << saveText(QString(128, u'я'), Collection) << true
                                         << R << "слишком длинное";
        QTest::newRow("empty") << "Петя.sav" << QByteArray() << true << R << "файл пуст";
        QTest::newRow("damaged") << "Петя.sav" << QByteArray("\x31\x8c\x10\x8c\x8c\x8c\x8c") << true << R << "повреждено";
        QTest::newRow("another player's file") << "Петя.sav" << saveText("Василий", Collection) << true << R << "Петя";
        // A copy's number or a lost dot is no excuse for bad content: the real reason is named.
        QTest::newRow("a copy, damaged") << "Петя (1).sav" << QByteArray("\x31\x8c\x10\x8c\x8c\x8c\x8c") << true << R
                                         << "повреждено";
        // "Петя (1)" has 8 characters and "Петя" has 4, but the content is made for the 10 of
        // "Александра", so it fits neither reading of the file name.
        QTest::newRow("a copy of another player's file") << "Петя (1).sav" << saveText("Александра", Collection) << true << R
                                                         << "нет коллекции";
        QTest::newRow("a copy of a bad name") << "con (1).sav" << saveText("con", Collection) << true << R
                                              << "зарезервировано в Windows";
        QTest::newRow("a copy of the player in play") << "Вася (1).sav" << saveText("Вася", Collection) << true << R
                                                      << "сейчас в игре";
        // The padding alone equals the limit, so the valid save in front of it takes the total
        // over.
        QTest::newRow("too big") << "Петя.sav" << good + QByteArray(MaxUploadBytes, 'x') << true << R << "слишком велик";
        QTest::newRow("the player in play") << "Вася.sav" << saveText("Вася", Collection) << true << R << "сейчас в игре";
        // The one row without leave to replace: the file itself is good, and the expected answer
        // is a question instead of a refusal.
        QTest::newRow("a registered player, unasked") << "Маша.sav" << saveText("Маша", Collection) << false
                                                      << int(UploadVerdict::Ask) << "Заменить";
    }
    void refusedChangesNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, replace);
        QFETCH(int, kind);
        QFETCH(QString, says);
        WorkDir wd;
        QDir().mkdir("save");
        WorkDir::write("save/Вася.sav", saveText("Вася", InitialMask));
        WorkDir::write("save/Маша.sav", saveText("Маша", InitialMask));
        WorkDir::write("Петя.sav", saveText("Петя", InitialMask)); // a file one folder up
        // Taken after the last file is laid down, so a later difference can come only from the
        // upload.
        const auto before = snapshot();
        const UploadVerdict v = receiveUpload(fileName, bytes, replace, QStringLiteral("Вася"));
        QCOMPARE(int(v.kind), kind);
        QVERIFY2(v.text.contains(says), qPrintable(v.text));
        QCOMPARE(snapshot(), before);
    }

    // A stored file has the uploaded bytes and reads back as that collection;
    // nothing else changes.
    void storedAsItCame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("registered");
        QTest::newRow("a new player") << "Петя" << false;
        QTest::newRow("a registered player, replaced on leave") << "Маша" << true;
        QTest::newRow("a name with a space and a dot") << ".Анна Мария" << false;
        // "_Анна" could also be ".Анна" with its dot replaced by a browser. This row and the next
        // expect the name as written, both when it is registered and when neither reading is.
        QTest::newRow("an underscore, as registered") << "_Анна" << true;
        QTest::newRow("an underscore, neither registered") << "_Анна" << false;
    }
    void storedAsItCame()
    {
        QFETCH(QString, name);
        QFETCH(bool, registered);
        WorkDir wd;
        auto expected = saveFolderWith(name, registered);
        const QByteArray bytes = saveText(name, Collection);
        const UploadVerdict v = receiveUpload(name + ".sav", bytes, true, QStringLiteral("Вася"));
        QCOMPARE(int(v.kind), int(UploadVerdict::Stored));
        QCOMPARE(v.name, name);
        QVERIFY2(v.text.contains(name), qPrintable(v.text));
        // Overwrites the entry of a registered player or adds one for a new player, so one
        // comparison covers both cases.
        expected.insert("./" + savePath(name), bytes);
        QCOMPARE(snapshot(), expected);
        QCOMPARE(readSave(name).mask, Collection);
    }

    // A browser saves a second download of "Лиса.sav" as "Лиса (1).sav" and
    // may drop or replace a leading dot; the file is still that player's, and
    // the reader needs the player's own name. Taken as that player, exactly
    // as it came, with leave to replace one already registered.
    void renamedByTheBrowser_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("mask");
        QTest::addColumn<bool>("registered");
        // A mask without a single card, to show that a save that has lost them all is still
        // recognised as the player's.
        const QByteArray none(36, '0');
        for (const bool registered : {false, true}) {
            // The suffix keeps row names distinct across the two passes. The return type is
            // spelled out because QTestData can't be copied and the values must go into the row
            // itself.
            const auto row = [&](const char *what) -> QTestData & {
                return QTest::addRow("%s%s", what, registered ? ", registered" : "");
            };
            row("Chromium's copy") << "Лиса (1).sav" << "Лиса" << Collection << registered;
            row("Chromium's second copy") << "Лиса (2).sav" << "Лиса" << Collection << registered;
            row("Firefox's copy") << "Лиса(1).sav" << "Лиса" << Collection << registered;
            row("Safari's copy") << "Лиса-1.sav" << "Лиса" << Collection << registered;
            // The content is made for the 5 characters of ".Лиса", and the 4 of "Лиса" don't fit
            // it, so the dot has to be put back.
            row("a dot dropped") << "Лиса.sav" << ".Лиса" << Collection << registered;
            row("a dot dropped, every card lost") << "Лиса.sav" << ".Лиса" << none << registered;
            row("a dot dropped, a copy") << "Лиса (1).sav" << ".Лиса" << Collection << registered;
            // Only the last number is the browser's: 12 characters become the 8 of "Лиса (1)", and
            // stripping both would leave 4.
            row("a name with its own number, a copy") << "Лиса (1) (1).sav" << "Лиса (1)" << Collection << registered;
        }
        // Read as either name: the registered one.
        QTest::newRow("a dot made an underscore, registered") << "_Лиса.sav" << ".Лиса" << Collection << true;
    }
    void renamedByTheBrowser()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QFETCH(QByteArray, mask);
        QFETCH(bool, registered);
        WorkDir wd;
        auto expected = saveFolderWith(name, registered);
        const QByteArray bytes = saveText(name, mask);
        const auto saysWhose = [&](const UploadVerdict &v) {
            QVERIFY2(v.text.contains(QStringLiteral("Файл «%1» — это файл игрока «%2»").arg(fileName, name)), qPrintable(v.text));
            QCOMPARE(v.name, name);
        };
        // A registered player is first uploaded without leave: the answer must be a question that
        // already names the owner, with the disk untouched.
        if (registered) {
            const UploadVerdict asked = receiveUpload(fileName, bytes, false, QStringLiteral("Вася"));
            QCOMPARE(int(asked.kind), int(UploadVerdict::Ask));
            saysWhose(asked);
            QVERIFY2(asked.text.contains(QStringLiteral("Игрок «%1» уже есть").arg(name)), qPrintable(asked.text));
            QCOMPARE(snapshot(), expected);
        }
        // Leave is given just where a player would be replaced, so a new player's renamed file
        // must be stored without it.
        const UploadVerdict v = receiveUpload(fileName, bytes, registered, QStringLiteral("Вася"));
        QCOMPARE(int(v.kind), int(UploadVerdict::Stored));
        saysWhose(v);
        expected.insert("./" + savePath(name), bytes);
        QCOMPARE(snapshot(), expected);
        QCOMPARE(readSave(name).mask, mask);
    }

    // The first upload into a browser that never had a player makes the folder.
    void firstUploadMakesTheFolder()
    {
        WorkDir wd;
        // No save folder is made beforehand, and the empty last argument means that nobody is in
        // play.
        const UploadVerdict v = receiveUpload("Петя.sav", saveText("Петя", Collection), false, {});
        QCOMPARE(int(v.kind), int(UploadVerdict::Stored));
        QCOMPARE(readSave("Петя").mask, Collection);
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TstUpload)
#include "tst_upload.moc"
