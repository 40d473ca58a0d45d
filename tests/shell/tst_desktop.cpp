// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include "cards/catalogue.h"
#include "harness.h"
#include "shell/frmunload.h"
#include "shell/language.h"
#include "shell/look.h"

namespace {

// Every name in the accessibility tree below an interface, with the widgets' own.
void collectNames(QAccessibleInterface *iface, QStringList &names, int depth = 0)
{
    // A child may come back null, and the depth limit ends the walk should the tree be very deep
    // or lead back into itself.
    if (!iface || depth > 20)
        return;
    // Invisible elements are included, unlike in collectNameless, so a covered card's name is
    // found even on a hidden element.
    names << iface->text(QAccessible::Name);
    for (int i = 0; i < iface->childCount(); ++i)
        collectNames(iface->child(i), names, depth + 1);
}

// The main window, loaded and made active, so that tests can press keys on whatever has the focus
// and read what a screen reader would be told.
struct Desk : Harness {
    explicit Desk(const QString &language = Language::Own) : Harness(CardPictures::Start::Here, language)
    {
        main->MDIForm_Load();
        settle();
        main->activateWindow();
        // Without an active window Qt reports no focus widget. The warning explains the failures
        // that then follow in key().
        if (!QTest::qWaitForWindowActive(main.get()))
            qWarning("the main window did not become active");
    }
    QWidget *focus() { return QApplication::focusWidget(); }
    // Sends the key to the current focus widget instead of a named control, so a wrong tab order
    // or lost focus shows up as a failure. `where` is the text printed when nothing has the focus.
    void key(Qt::Key k, const char *where)
    {
        QWidget *f = focus();
        // Leaves before keyClick could be given a null widget.
        QVERIFY2(f, where);
        QTest::keyClick(f, k);
        settle();
    }
    QStringList treeNames()
    {
        QStringList names;
        collectNames(QAccessible::queryAccessibleInterface(main.get()), names);
        return names;
    }
    // Every element of the loaded screens' accessibility trees that has no
    // name, with or without an object name behind it.
    QStringList nameless()
    {
        // Each loaded screen is walked from its own widget, and isLoaded is asked first so that
        // window() is not called for the others. The root widget itself is not checked, just what
        // lies below it.
        QStringList missing;
        for (ScreenId s : AllScreens)
            if (screens().isLoaded(s))
                collectNameless(QAccessible::queryAccessibleInterface(screens().window(s)->widget()), screenName(s),
                                missing);
        return missing;
    }
    // Returns paths, not a count, so that a failure message shows where the unnamed elements are.
    static void collectNameless(QAccessibleInterface *iface, const QString &path, QStringList &missing, int depth = 0)
    {
        if (!iface || depth > 20)
            return;
        if (iface->state().invisible)
            return;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            // An invisible child is passed over with everything below it, as a reader wouldn't
            // come to it.
            if (!child || child->state().invisible)
                continue;
            const QObject *o = child->object();
            // Entries of a list have no QObject behind them, so the role number and the position
            // stand in for an object name: role 34 at position 2 gives "34#2".
            const QString where = path + "/" + (o && !o->objectName().isEmpty() ? o->objectName()
                                                                                 : QString("%1#%2").arg(int(child->role())).arg(i));
            if (child->text(QAccessible::Name).isEmpty())
                missing << where;
            // The walk goes on below an unnamed element too, so one run reports nested gaps
            // together.
            collectNameless(child, where, missing, depth + 1);
        }
    }
};

} // namespace

// Checks the game as somebody without a mouse or without sight uses it: matches by keyboard, names
// in the accessibility tree, the exit screen's tab order and the language of Qt's own texts. Tests
// that play a hand queue the random values first and then press, because the cards are drawn
// during the press.
class TstDesktop : public QObject {
    Q_OBJECT
private slots:
    // The same keys in every language: only what the player reads follows it.
    void wholeMatchWithTheKeyboard_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("winButton");
        QTest::newRow("ru") << "ru" << "Ура";
        QTest::newRow("en") << "en" << "Hooray!";
    }
    void wholeMatchWithTheKeyboard()
    {
        QFETCH(QString, language);
        QFETCH(QString, winButton);
        Desk d(language);
        QCOMPARE(d.focus()->objectName(), QStringLiteral("cmbReg"));
        Harness::typeText(d.focus(), QStringLiteral("Клава"));
        // Set for the registration alone. It is cleared afterwards because the steps below queue
        // the exact values they need.
        d.rnd.endless = true;
        d.key(Qt::Key_Return, "name field");
        d.rnd.endless = false;
        QCOMPARE(d.visibleScreens(), QStringList{"frmCard"});

        // The list starts with no card chosen, so the first Down lands on card 1 and the second
        // moves to card 2, which becomes the stake.
        d.key(Qt::Key_Down, "card list");
        QCOMPARE(d.control<QListWidget>("frmCard", "lsbCard")->selectedItems().first()->text(), CardTitle(CardName(1)));
        QCOMPARE(d.control<QLabel>("frmCard", "imgCard")->accessibleName(), CardTitle(CardName(1)));
        d.key(Qt::Key_Down, "card list");
        QCOMPARE(d.control<QLabel>("frmCard", "imgCard")->accessibleName(), CardTitle(CardName(2)));
        d.key(Qt::Key_Tab, "card list");
        QCOMPARE(d.focus()->objectName(), QStringLiteral("CmbGo"));
        d.rnd.values.append(0.0f); // the computer stakes 7 буби
        d.key(Qt::Key_Return, "Вперед");
        QCOMPARE(d.visibleScreens(), QStringList{"frmGame"});
        QCOMPARE(d.state.PlayerStake, CardName(2));

        // One hand played out: deal, one more card, stand.
        QCOMPARE(d.focus()->objectName(), QStringLiteral("CmbSdacha"));
        // Cards 1 and 3 go to the player, 17 and 18 to the computer, and 4 is the extra card asked
        // for with "Еще". The computer wins this hand.
        d.rnd.cards({1, 3, 17, 18, 4});
        d.key(Qt::Key_Space, "Сдача");
        QCOMPARE(d.focus()->objectName(), QStringLiteral("cmbNext"));
        d.key(Qt::Key_Return, "Еще");
        d.key(Qt::Key_Tab, "Еще");
        QCOMPARE(d.focus()->objectName(), QStringLiteral("cmbStop"));
        d.key(Qt::Key_Space, "Хватит");
        QCOMPARE(d.state.CompWins.value(), 1);
        QCOMPARE(d.focus()->objectName(), QStringLiteral("CmbSdacha"));

        // Then seven quick wins to +12 and the win screen's button.
        for (int i = 0; i < 7; ++i) {
            // The player's 33 and 34 decide the hand at the deal, so one key press plays it. Seven
            // wins against the one lost hand are 6 ahead, and +12 is twice that.
            d.rnd.cards({33, 34, 17, 18});
            if (i == 6)
                d.rnd.endless = true;
            // Sent to the focus widget, so the focus has to be back on the deal button after each
            // hand.
            d.key(Qt::Key_Return, "Сдача");
        }
        // The table stays visible under the win screen. The extra parentheses keep the macro from
        // splitting the list at its comma.
        QCOMPARE(d.visibleScreens(), (QStringList{"frmGame", "FrmVins"}));
        QCOMPARE(d.focus()->objectName(), QStringLiteral("cmbYes"));
        QCOMPARE(qobject_cast<QPushButton *>(d.focus())->text(), winButton);
        d.key(Qt::Key_Return, "Ура");
        QCOMPARE(d.visibleScreens(), QStringList{"frmCard"});
        QCOMPARE(d.control<QListWidget>("frmCard", "lsbCard")->count(), 5);
    }

    void screenReadersNameEveryControlButNeverACoveredCard()
    {
        Desk d;
        // Repeated at each stage, since nameless() covers just the screens loaded at that moment.
        QVERIFY2(d.nameless().isEmpty(), qPrintable(d.nameless().join(", ")));
        d.control<QComboBox>("frmReg", "cmbReg")->setEditText("Слух");
        d.rnd.endless = true;
        d.click("frmReg", "butGo");
        QVERIFY2(d.nameless().isEmpty(), qPrintable(d.nameless().join(", ")));
        auto *list = d.control<QListWidget>("frmCard", "lsbCard");
        list->setCurrentRow(0);
        d.rnd.endless = false;
        d.rnd.values.append(0.0f);
        d.click("frmCard", "CmbGo");

        d.rnd.cards({17, 18, 35, 29}); // the computer's Туз пики and Король буби stay covered
        d.click("frmGame", "CmbSdacha");
        QVERIFY2(d.nameless().isEmpty(), qPrintable(d.nameless().join(", ")));
        // The player's own cards must be readable here, which also shows that the walk reaches the
        // table. Without that, the two absent names below would prove nothing.
        QStringList names = d.treeNames();
        QVERIFY(names.contains(CardName(17)) && names.contains(CardName(18)));
        QVERIFY(!names.contains(CardName(35)));
        QVERIFY(!names.contains(CardName(29)));
        // A covered card still has a name, that of its back, so the reader isn't left with a
        // silent element.
        QVERIFY(names.contains(QStringLiteral("рубашка")));
        QVERIFY(names.contains(QStringLiteral("покрывало над ставкой компьютера")));

        d.rnd.endless = true;
        d.click("frmGame", "cmbStop"); // turned face up: now they may be read
        // Collected again because the earlier list is a copy from before the cards were turned.
        names = d.treeNames();
        QVERIFY(names.contains(CardName(35)));
        QVERIFY(names.contains(CardName(29)));

        // And the win screen, over the disabled table.
        for (int i = 0; i < 7; ++i) {
            // Drops whatever earlier hands left in the queue, so that the next deal begins with
            // these four cards.
            d.rnd.values.clear();
            d.rnd.cards({33, 34, 17, 18});
            d.click("frmGame", "CmbSdacha");
        }
        QVERIFY(d.isLoaded("FrmVins"));
        QVERIFY2(d.nameless().isEmpty(), qPrintable(d.nameless().join(", ")));
        QVERIFY(d.treeNames().contains(d.state.CompStake));
    }

    void exitScreenIsNamed()
    {
        FrmUnload u;
        for (QWidget *w : u.findChildren<QWidget *>()) {
            // Unnamed widgets and those with Qt's own "qt_" prefix are internal parts of other
            // controls, so they are not asked for a name.
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        }
    }

    // "Выход" has the first focus; Tab reaches the three addresses in order and
    // comes back to it, and an address can be copied but not changed.
    void exitScreenAddressesByKeyboard()
    {
        // The pointer turns null if closing deletes the screen, so the last check can tell that
        // from a screen merely hidden.
        QPointer<FrmUnload> u = new FrmUnload;
        u->show();
        u->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(u.data()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmbExit"));
        // The focus starts on cmbExit, so four Tabs make the full circle. The fourth stop has no
        // address, hence the shorter second list.
        const QStringList order{"tbMorvast", "tbrabota", "tbsearch", "cmbExit"};
        const QStringList addresses{"morvast.example", "rabota.example", "poisk.example"};
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
            if (i < addresses.size()) {
                auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                // A line edit selects its whole text when Tab brings the focus, so Ctrl+C copies
                // the full address without a selection being made first.
                QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
                QCOMPARE(QGuiApplication::clipboard()->text(), addresses[i]);
                QTest::keyClicks(box, "x");
                QCOMPARE(box->text(), addresses[i]);
            }
        }
        // One step back and one forward show that the order also works in reverse and leave the
        // focus on the exit button for Return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("tbsearch"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // "Выход" closes the screen
        // Keeps trying for a while, as the screen may close after the key press has returned. The
        // null test comes first so that a deleted screen is not asked.
        QTRY_VERIFY(!u || !u->isVisible());
    }

    // Qt's own buttons speak the game's language, from the files beside the Qt in use.
    void toolkitSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("ru") << "ru" << "Отмена";
        QTest::newRow("en") << "en" << "Cancel";
    }
    void toolkitSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QVERIFY(Language::use(language));
        // "QPlatformTheme" is the context in which Qt keeps the captions of its standard buttons,
        // so no dialog has to be opened.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // The language holds for the whole application, so it is set back for whatever runs next.
        QVERIFY(Language::use(Language::Own));
    }
};

// Makes a QApplication, which widgets, focus and the clipboard need.
QTEST_MAIN(TstDesktop)
#include "tst_desktop.moc"
