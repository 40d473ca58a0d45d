// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "cardlists.h"
#include "harness.h"
#include "players/registration.h"
#include "players/savefile.h"
#include "shell/twips.h"

namespace {


// Drives the registration screen as a player would, with keys, clicks and taps, and checks what
// follows: the messages, the player and cards in the game state, the save files and the screen
// left visible. Reg adds the shared steps to Harness. Tests that need listed players write their
// files first, then open() loads the main window and the name list, a name is typed or picked, and
// Enter or butGo starts the game. A successful start shows frmCard and unloads frmReg; a refused
// one leaves frmReg up. Paths such as save/ are relative to the working folder.
struct Reg : Harness {
    Reg() { rnd.endless = true; } // only the filler of save files is drawn here
    // Opens the registration screen as start-up does.
    void open()
    {
        main->MDIForm_Load();
        settle();
    }
    // The combo belongs to frmReg, which is unloaded once the game starts, so its text has to be
    // read before that.
    QComboBox *combo() { return control<QComboBox>("frmReg", "cmbReg"); }
    QStringList listed()
    {
        QStringList l;
        for (int i = 0; i < combo()->count(); ++i)
            l << combo()->itemText(i);
        return l;
    }
    // Selecting everything first makes the typed name replace the prompt or an earlier name
    // instead of being inserted into it.
    void type(const QString &name)
    {
        combo()->lineEdit()->selectAll();
        typeText(combo(), name);
    }
    // QVERIFY returns from this helper alone: a failed save is recorded as a failure, but the
    // calling test runs on.
    void saveFile(const QString &name, const QByteArray &mask)
    {
        QDir().mkpath("save");
        // A generator of its own, so that preparing files does not draw from the harness's rnd.
        EngineRandom r;
        QVERIFY(writeSave(name, mask, r).isEmpty());
    }
    // Hiding the registration screen is not enough; it must be unloaded as well.
    bool onStakeScreen() { return visibleScreens() == QStringList{"frmCard"} && !isLoaded("frmReg"); }
};

} // namespace

class TstFrmReg : public QObject {
    Q_OBJECT
private slots:
    void layout_data()
    {
        // QRect serves here as a carrier of four numbers in twips; layout() turns them into pixels
        // with twipsRect() before comparing.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Lbl1") << "Lbl1" << QRect(0, 120, 8010, 615);
        QTest::newRow("Lbl2") << "Lbl2" << QRect(360, 840, 3735, 495);
        QTest::newRow("cmbReg") << "cmbReg" << QRect(4080, 840, 3495, 315);
        QTest::newRow("butGo") << "butGo" << QRect(1755, 1440, 4815, 495);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Reg r;
        r.open();
        QCOMPARE(r.control("frmReg", name)->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(r.window("frmReg")->windowTitle(), QStringLiteral("Регистрация"));
        QCOMPARE(r.window("frmReg")->widget()->size(), QSize(555, 149));
        QCOMPARE(r.control<QLabel>("frmReg", "Lbl1")->text(), QStringLiteral("Выберите имя игрока или введите новое имя:"));
        QCOMPARE(r.control<QLabel>("frmReg", "Lbl2")->text(), QStringLiteral("Зарегистрированные игроки:"));
        QCOMPARE(r.control<QPushButton>("frmReg", "butGo")->text(), QStringLiteral("Начать игру"));
        // Tab must lead from the name field straight to the start button.
        QCOMPARE(Harness::nextTabStop(r.control("frmReg", "cmbReg"))->objectName(), QStringLiteral("butGo"));
    }

    void emptyFolderAndPrompt()
    {
        Reg r;
        r.open();
        QVERIFY(r.listed().isEmpty());
        QCOMPARE(r.combo()->currentText(), RegPrompt());
        r.click("frmReg", "butGo");
        QCOMPARE(r.messages, QStringList{RegNoNameMessage()});
        // Enter takes the same path as the button: a second message, and the prompt is still there
        // to be replaced.
        QTest::keyClick(r.combo(), Qt::Key_Return);
        QCOMPARE(r.messages.size(), 2);
        QCOMPARE(r.combo()->currentText(), RegPrompt());
        QCOMPARE(r.visibleScreens(), QStringList{"frmReg"});
        QVERIFY(QDir("save").isEmpty());
    }

    void newPlayer()
    {
        Reg r;
        r.open();
        r.type(QStringLiteral("Вася"));
        r.click("frmReg", "butGo");
        QVERIFY2(r.messages.isEmpty(), qPrintable(r.messages.join('\n')));
        // The file length is not fixed, so the test accepts a range, 59 to 74 bytes with both ends
        // included.
        const qint64 size = QFileInfo(QStringLiteral("save/Вася.sav")).size();
        QVERIFY(size >= 59 && size <= 74);
        QCOMPARE(r.state.PlayerName, QStringLiteral("Вася"));
        // A new player gets cards 1 to 4 and the computer the other 32, so the two hold the 36
        // cards between them without overlap.
        QCOMPARE(ints(r.state.PlayerCards, r.state.PlayerCardCount), range(1, 4));
        QCOMPARE(ints(r.state.CompCards, r.state.CompCardCount), range(5, 36));
        QVERIFY(r.onStakeScreen());
    }

    // A finger's tap into the prompt selects all of it, so that an on-screen
    // keyboard's letters replace it; a mouse click places the cursor as before,
    // and a tap into a typed name selects nothing.
    void tapOnThePrompt_data()
    {
        QTest::addColumn<bool>("finger");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("name");
        QTest::newRow("a tap into the prompt") << true << QString() << "Палец";
        // The click puts the cursor after the first 14 characters, inside the third word, and the
        // typed letters land there.
        QTest::newRow("a click into the prompt") << false << QString() << "Выберите имя иПалецгрока или введите свое";
        // Where a finger's tap puts the cursor in a typed name is Qt's own
        // (6.8 takes the word under it): only "Имя " is sure to stay.
        QTest::newRow("a tap into a typed name") << true << "Имя игрока" << "Имя *Палец*";
    }
    void tapOnThePrompt()
    {
        QFETCH(bool, finger);
        QFETCH(QString, before);
        QFETCH(QString, name);
        Reg r;
        r.open();
        if (!before.isEmpty())
            r.type(before);
        QLineEdit *edit = r.combo()->lineEdit();
        // The point where the cursor goes after "Выберите имя и" (or "Имя и"),
        // read off the line edit, which is then as the player had it.
        edit->setCursorPosition(before.isEmpty() ? 14 : 5);
        // Asking the line edit for its cursor rectangle gives a point that fits whatever font is
        // in use, where a fixed pixel position would not.
        const QPoint tap = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        // The probe above moved the cursor, so the starting state is put back. The negative length
        // selects from the end back to the start, which leaves the whole prompt selected with the
        // cursor at 0.
        if (before.isEmpty())
            edit->setSelection(RegPrompt().size(), -RegPrompt().size());
        else
            edit->end(false);
        if (finger) {
            // Static, so that the rows share one touch device instead of registering another for
            // each tap.
            static QPointingDevice *touch = QTest::createTouchDevice();
            // The temporary sequence sends its event when it is destroyed at the end of the
            // statement, so press and release arrive as two separate events.
            QTest::touchEvent(edit, touch).press(0, tap, edit);
            QTest::touchEvent(edit, touch).release(0, tap, edit);
        } else {
            QTest::mouseClick(edit, Qt::LeftButton, {}, tap);
        }
        r.settle();
        // Unlike type(), this selects nothing beforehand: where the letters go depends on what the
        // tap or click did.
        Harness::typeText(edit, QStringLiteral("Палец"));
        const QString typed = r.combo()->currentText();
        // A star marks an expected name as a wildcard pattern; other names must match exactly.
        if (name.contains(u'*'))
            QVERIFY2(QRegularExpression(QRegularExpression::wildcardToRegularExpression(name)).match(typed).hasMatch(),
                     qPrintable(typed));
        else
            QCOMPARE(typed, name);
        QTest::keyClick(r.combo(), Qt::Key_Return);
        r.settle();
        QVERIFY(r.onStakeScreen());
        QCOMPARE(r.state.PlayerName, typed);
        QVERIFY(QFileInfo::exists("save/" + typed + ".sav"));
    }

    void enterStarts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Key and modifiers travel as plain ints and are cast back in enterStarts(). The keypad's
        // Enter has a key code of its own, so it needs its own row.
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    }
    void enterStarts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Reg r;
        r.open();
        r.type(QStringLiteral("Петя"));
        QTest::keyClick(r.combo(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        r.settle();
        QVERIFY(r.onStakeScreen());
        QVERIFY(QFileInfo::exists(QStringLiteral("save/Петя.sav")));
    }

    void returningPlayer()
    {
        Reg r;
        // One character per card, counted from 1: ones at places 2, 3, 33 and 36 of 4 + 28 + 4 =
        // 36 give the player exactly those cards.
        const QByteArray mask = "0110" + QByteArray(28, '0') + "1001";
        r.saveFile(QStringLiteral("Коля"), mask);
        r.saveFile(QStringLiteral("Аня"), InitialMask);
        const QByteArray before = WorkDir::read(QStringLiteral("save/Коля.sav"));
        r.open();
        QCOMPARE(r.listed(), (QStringList{QStringLiteral("Аня"), QStringLiteral("Коля")}));
        // The list is sorted by name, not by when the files were made, so the player saved first
        // stands at index 1.
        r.combo()->setCurrentIndex(1);
        r.click("frmReg", "butGo");
        QCOMPARE(ints(r.state.PlayerCards, r.state.PlayerCardCount), (QList<int>{2, 3, 33, 36}));
        QCOMPARE(r.state.CompCardCount.value(), 32);
        QCOMPARE(WorkDir::read(QStringLiteral("save/Коля.sav")), before); // read, not rewritten
        QVERIFY(r.onStakeScreen());
    }

    // Keys in the name field, one letter a key: D Down, N Page Down, U Up,
    // P Page Up, H Home, E End. After each, the field shows the next text of
    // `shown`; Enter then starts whoever is shown last.
    void keysWalkTheNames_data()
    {
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QString>("keys");
        // One entry per key is required, as the loop indexes this list by key number; the last
        // entry also decides how the test ends.
        QTest::addColumn<QStringList>("shown");
        const QStringList three{"Anna", "Boris", "Vera"};
        const QString p = RegPrompt();
        QTest::newRow("3: Down from the prompt, the last stays")
            << three << "DDDD" << QStringList{"Anna", "Boris", "Vera", "Vera"};
        // Page Down moves one name at a time, just as Down does.
        QTest::newRow("3: Page Down likewise") << three << "NNNN" << QStringList{"Anna", "Boris", "Vera", "Vera"};
        QTest::newRow("3: Up goes back, the first stays")
            << three << "DDDUUU" << QStringList{"Anna", "Boris", "Vera", "Boris", "Anna", "Anna"};
        QTest::newRow("3: Page Up likewise") << three << "DDPPP" << QStringList{"Anna", "Boris", "Anna", "Anna", "Anna"};
        // Up and Page Up have nowhere to go from the prompt, and they do not disturb the start:
        // the next Down still shows the first name.
        QTest::newRow("3: Up from the prompt keeps it") << three << "UPD" << QStringList{p, p, "Anna"};
        QTest::newRow("3: Home and End only move the cursor")
            << three << "HEDHEN" << QStringList{p, p, "Anna", "Anna", "Anna", "Boris"};
        QTest::newRow("1: Down shows the one player") << QStringList{"Anna"} << "DDU" << QStringList{"Anna", "Anna", "Anna"};
        QTest::newRow("1: Page Down likewise") << QStringList{"Anna"} << "N" << QStringList{"Anna"};
        QTest::newRow("1: Up from the prompt keeps it") << QStringList{"Anna"} << "U" << QStringList{p};
        QTest::newRow("0: no key replaces the prompt") << QStringList{} << "DNUPHE" << QStringList{p, p, p, p, p, p};
    }
    void keysWalkTheNames()
    {
        QFETCH(QStringList, players);
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        const QHash<QChar, Qt::Key> named{{'D', Qt::Key_Down}, {'N', Qt::Key_PageDown}, {'U', Qt::Key_Up},
                                          {'P', Qt::Key_PageUp}, {'H', Qt::Key_Home}, {'E', Qt::Key_End}};
        Reg r;
        // The rows give the players in sorted order, because the same list is compared with what
        // the combo shows.
        for (const QString &name : players)
            r.saveFile(name, InitialMask);
        r.open();
        QCOMPARE(r.listed(), players);
        QLineEdit *edit = r.combo()->lineEdit();
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(r.combo(), named.value(keys[i]));
            const QString where = QStringLiteral("after key %1 of %2").arg(i + 1).arg(keys);
            QVERIFY2(r.combo()->currentText() == shown[i], qPrintable(where + ": " + r.combo()->currentText()));
            // Home and End must act on the text cursor alone, without selecting, or the next
            // letter typed would replace the name.
            if (keys[i] == 'H')
                QVERIFY2(edit->cursorPosition() == 0 && !edit->hasSelectedText(), qPrintable(where));
            if (keys[i] == 'E')
                QVERIFY2(edit->cursorPosition() == shown[i].size() && !edit->hasSelectedText(), qPrintable(where));
        }
        QTest::keyClick(r.combo(), Qt::Key_Return);
        r.settle();
        // If the walk ended on the prompt, Enter has no name to start with and must answer with
        // the message instead.
        if (shown.last() == RegPrompt()) {
            QCOMPARE(r.messages, QStringList{RegNoNameMessage()});
        } else {
            QVERIFY2(r.messages.isEmpty(), qPrintable(r.messages.join('\n')));
            QCOMPARE(r.state.PlayerName, shown.last());
            QVERIFY(r.onStakeScreen());
        }
    }

    void nearMatchIsANewPlayer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sameFile"); // the file system takes it for the listed player's file
        QTest::newRow("trailing space") << QStringLiteral("Коля ") << false;
        // The result depends on the file system: where letter case is ignored, both spellings mean
        // one file.
        QTest::newRow("letter case") << QStringLiteral("коля") << CaseBlindFiles;
    }
    void nearMatchIsANewPlayer()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sameFile);
        Reg r;
        // The listed player owns all 36 cards, so the count of 4 checked below can come only from
        // a new collection.
        r.saveFile(QStringLiteral("Коля"), QByteArray(36, '1'));
        const QByteArray before = WorkDir::read(QStringLiteral("save/Коля.sav"));
        r.open();
        r.type(typed);
        QCOMPARE(r.combo()->currentText(), typed); // nothing completed or re-cased
        r.click("frmReg", "butGo");
        if (sameFile) {
            // Refused with a message rather than taking over or overwriting the listed player's file.
            QCOMPARE(r.messages.size(), 1);
            QVERIFY2(r.messages.first().contains(QStringLiteral("уже существует")), qPrintable(r.messages.first()));
            QCOMPARE(WorkDir::read(QStringLiteral("save/Коля.sav")), before);
            QCOMPARE(r.visibleScreens(), QStringList{"frmReg"});
            return;
        }
        QVERIFY2(r.messages.isEmpty(), qPrintable(r.messages.join('\n')));
        QCOMPARE(r.state.PlayerName, typed);
        QCOMPARE(r.state.PlayerCardCount.value(), 4);
        QCOMPARE(WorkDir::read(QStringLiteral("save/Коля.sav")), before);
        QVERIFY(QFileInfo::exists("save/" + typed + ".sav"));
    }

    void refusedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("says");
        // Joined to the folder as it stands, this name would lead out of save/ to escape.sav
        // beside it, which is where refusedName() looks for a stray file.
        QTest::newRow("a path") << QStringLiteral("../escape") << QStringLiteral("«/»");
        // A Cyrillic letter takes two bytes in UTF-8, so the name has 250. Cutting the 6 letters
        // asked for leaves 119, or 238 bytes. The limit is tighter than a 255-byte file name
        // needs, since 250 bytes plus .sav would make 254.
        QTest::newRow("125 Cyrillic letters") << QString(125, u'Ж') << QStringLiteral("сократите его на 6 символов");
    }
    void refusedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, says);
        Reg r;
        r.open();
        r.type(name);
        r.click("frmReg", "butGo");
        QCOMPARE(r.messages.size(), 1);
        QVERIFY2(r.messages.first().contains(says), qPrintable(r.messages.first()));
        QVERIFY(!QFileInfo::exists("escape.sav"));
        QVERIFY(QDir("save").isEmpty());
        QCOMPARE(r.visibleScreens(), QStringList{"frmReg"});
        // The refused text stays in the field, so the player can correct it instead of typing it
        // again.
        QCOMPARE(r.combo()->currentText(), name);
    }

    void corruptFileKeepsTheScreen_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("пуст");
        // Sixty bytes is a length a good file can have, as newPlayer() shows, so the refusal must
        // come from the content and not the size.
        QByteArray counting;
        for (int i = 1; i <= 60; ++i)
            counting += char(i);
        QTest::newRow("no collection in it") << counting << QStringLiteral("нет коллекции");
    }
    void corruptFileKeepsTheScreen()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        Reg r;
        QDir().mkdir("save");
        WorkDir::write(QStringLiteral("save/Оля.sav"), content);
        r.open();
        // Even a file that cannot be read as a collection is listed; the trouble is reported when
        // the player is chosen.
        r.combo()->setCurrentIndex(0);
        r.click("frmReg", "butGo");
        QCOMPARE(r.messages.size(), 1);
        QVERIFY(r.messages.first().contains(QStringLiteral("«Оля»")));
        QVERIFY2(r.messages.first().contains(says), qPrintable(r.messages.first()));
        QCOMPARE(r.visibleScreens(), QStringList{"frmReg"});
        // A damaged file must be left byte for byte as it was, not replaced by a new player's
        // collection.
        QCOMPARE(WorkDir::read(QStringLiteral("save/Оля.sav")), content);
        QVERIFY(r.state.PlayerName.isEmpty());
    }

    void missingFolderIsCreated()
    {
        Reg r;
        // Guards the premise: with a folder already there, the check after open() would prove
        // nothing.
        QVERIFY(!QFileInfo::exists("save"));
        r.open();
        QVERIFY(QFileInfo("save").isDir());
        QVERIFY(r.messages.isEmpty());
    }

    void folderThatCannotBeMade()
    {
        Reg r;
        // A plain file with the folder's name blocks its creation, and unlike permissions it does
        // so for root too.
        WorkDir::write("save", "not a folder");
        r.open();
        QCOMPARE(r.messages.size(), 1);
        QVERIFY(r.messages.first().contains(QStringLiteral("save")));
        r.type(QStringLiteral("Вася"));
        r.click("frmReg", "butGo");
        QCOMPARE(r.messages.size(), 2); // still no folder: nobody plays an unsaved collection
        QCOMPARE(r.visibleScreens(), QStringList{"frmReg"});
        QCOMPARE(WorkDir::read("save"), QByteArray("not a folder"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets in these tests need.
QTEST_MAIN(TstFrmReg)
#include "tst_frmreg.moc"
