// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "harness.h"
#include "shell/frmrules.h"
#include "shell/frmunload.h"
#include "shell/rulestext.h"
#include "touch.h"

namespace {

// Everything a player can see of the game and everything the run state
// holds: reading the rules must change none of it.
QStringList snapshot(const Harness &h)
{
    // The result is a flat list compared as a whole: first the run state in a fixed order, then
    // the visible widgets. A new field of the state has to be added here, or a change to it goes
    // unnoticed.
    const Module1 &s = h.state;
    auto list = [](const CardList &l) {
        QStringList out;
        for (Int16 v : l)
            out << QString::number(v.value());
        return out.join(',');
    };
    QStringList out{list(s.PlayerCards), QString::number(s.PlayerCardCount.value()), list(s.CompCards),
                    QString::number(s.CompCardCount.value()), s.PlayerStake, s.CompStake, s.PlayerName,
                    list(s.DealtCards), QString::number(s.DealtCount.value()), QString::number(s.PlayerPoints.value()),
                    QString::number(s.CompPoints.value()), QString::number(s.PlayerWins.value()),
                    QString::number(s.CompWins.value()), QString::number(s.GameBalance.value())};
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // The rules window is left out, so a snapshot taken while it is open can equal one taken
        // before.
        if (!top->isVisible() || qobject_cast<FrmRules *>(top))
            continue;
        out << top->objectName();
        for (QWidget *w : top->findChildren<QWidget *>()) {
            // findChildren also returns windows that have a parent, so the rules may turn up again
            // below another window; asking for the widget's window() skips them and all they
            // contain.
            if (!w->isVisibleTo(top) || qobject_cast<FrmRules *>(w->window()))
                continue;
            // The first matching type decides what is recorded: a label's text, a button's text
            // and enabled state, a list's current row, or whether a game window is enabled. Other
            // widgets add nothing.
            if (auto *l = qobject_cast<QLabel *>(w))
                out << w->objectName() + '=' + l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                out << w->objectName() + '=' + b->text() + (b->isEnabled() ? "" : " (disabled)");
            else if (auto *lw = qobject_cast<QListWidget *>(w))
                out << w->objectName() + '@' + QString::number(lw->currentRow());
            else if (auto *sw = qobject_cast<QMdiSubWindow *>(w))
                out << w->objectName() + (sw->isEnabled() ? "" : " (disabled)");
        }
    }
    return out;
}

// The game as the tests drive it: constructing it loads the main window, which leaves the
// registration screen up, and reach() goes on from there.
struct Reader : Harness {
    explicit Reader(const QString &language = Language::Own) : Harness(CardPictures::Start::Here, language)
    {
        main->MDIForm_Load();
        settle();
    }
    // Splits the deck: the numbers given go to the player and the rest of 1 to DeckSize to the
    // computer, so no card is missing or held twice.
    void own(std::initializer_list<int> player)
    {
        state.PlayerName = QStringLiteral("Читатель");
        state.PlayerCards.clear();
        state.CompCards.clear();
        // The counts must start at zero because they serve as the next free index below: card 1
        // goes to index 0 and the count becomes 1.
        state.PlayerCardCount = state.CompCardCount = 0;
        for (int i = 1; i <= DeckSize; ++i) {
            const bool mine = std::find(player.begin(), player.end(), i) != player.end();
            CardList &l = mine ? state.PlayerCards : state.CompCards;
            Int16 &n = mine ? state.PlayerCardCount : state.CompCardCount;
            setAt(l, n.value(), Int16(i));
            n = n + Int16(1);
        }
    }
    // Brings the game to a screen as a player reaches it.
    void reach(const QString &where)
    {
        if (where == "frmReg")
            return;
        // The cards are set before the stake screen is shown, so that it comes up with these four
        // to choose from.
        own({1, 2, 3, 4});
        screens().unloadAll();
        screens().show(ScreenId::Card);
        settle();
        if (where == "frmCard")
            return;
        auto *list = control<QListWidget>("frmCard", "lsbCard");
        list->setCurrentRow(1);
        settle();
        // Queued before the click, since the click is what draws it.
        rnd.values.append(0.5f); // the computer's stake
        click("frmCard", "CmbGo");
        if (where == "frmGame") {
            // The first two numbers are the player's cards and the last two the computer's.
            rnd.cards({5, 9, 6, 10}); // sevens and eights: nothing ends the deal
            click("frmGame", "CmbSdacha");
            return;
        }
        const bool win = where == "FrmVins";
        rnd.endless = true; // the save's filler
        // Six hands that all go one way finish the match. Swapping the two pairs of numbers turns
        // the win into a loss.
        for (int i = 0; i < 6; ++i) {
            // Drops what the last hand left in the queue, so that this one starts with the four
            // cards below.
            rnd.values.clear();
            rnd.cards(win ? std::initializer_list<int>{33, 34, 17, 18} : std::initializer_list<int>{17, 18, 33, 34});
            click("frmGame", "CmbSdacha");
        }
        rnd.endless = false;
    }
};

} // namespace

class TstRuleScreen : public QObject {
    Q_OBJECT
private slots:
    // A failed check returns from its test at once and may leave the rules or the exit screen
    // open. Both are removed here, or the next case would find them among the application's
    // windows.
    void cleanup()
    {
        if (FrmRules *r = FrmRules::shown())
            delete r;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmUnload *>(w))
                delete w;
    }

    // F1 on every screen opens the rules over it; closing them in each way
    // leaves the game exactly as it was, with the keys where they were.
    void f1OnEveryScreen_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("closeKey"); // 0: the button, clicked
        QTest::newRow("registration, Escape") << "frmReg" << int(Qt::Key_Escape);
        QTest::newRow("stake screen, Enter") << "frmCard" << int(Qt::Key_Return);
        QTest::newRow("the table mid-hand, the button") << "frmGame" << 0;
        QTest::newRow("the table mid-hand, Escape") << "frmGame" << int(Qt::Key_Escape);
        // Key_Enter is the keypad's key and Key_Return the main one; the rows use both.
        QTest::newRow("won, Enter") << "FrmVins" << int(Qt::Key_Enter);
        QTest::newRow("lost, Escape") << "frmLose" << int(Qt::Key_Escape);
        QTest::newRow("exit screen, Enter") << "frmUnload" << int(Qt::Key_Return);
    }
    void f1OnEveryScreen()
    {
        QFETCH(QString, where);
        QFETCH(int, closeKey);
        Reader g;
        // The exit screen is reached by closing the main window, not by playing, so reach() does
        // not know it.
        if (where == "frmUnload") {
            g.main->close();
            g.settle();
        } else {
            g.reach(where);
        }
        // A screen may be a window of its own, as the exit screen is, and is then found by its
        // object name. One that lives inside the main window is not top-level and is asked of the
        // harness instead.
        QWidget *screen = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == where)
                screen = w;
        if (!screen)
            screen = g.window(where);
        QVERIFY(screen->isVisible());
        screen->activateWindow();
        // Without an active window there is no focus widget, and both the key press and the final
        // focus check depend on one.
        QVERIFY(QTest::qWaitForWindowActive(screen->window()));
        QWidget *keys = QApplication::focusWidget();
        QVERIFY2(keys && screen->isAncestorOf(keys), qPrintable(where));
        const QStringList before = snapshot(g);

        QTest::keyClick(keys, Qt::Key_F1);
        FrmRules *rules = FrmRules::shown();
        QVERIFY(rules);
        QVERIFY(rules->isVisible());
        QVERIFY(rules->isModal());
        QCOMPARE(rules->windowTitle(), QStringLiteral("Правила"));
        auto *text = rules->findChild<QTextEdit *>("txtRules");
        QVERIFY(text);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Валет стоит 2 очка")));
        QTRY_COMPARE(QApplication::focusWidget(), text);
        // A second F1 opens no second copy.
        QTest::keyClick(text, Qt::Key_F1);
        QCOMPARE(FrmRules::shown(), rules);
        // Taken with the rules still open: opening them must already change nothing, not just
        // opening and closing together.
        QCOMPARE(snapshot(g), before);

        // A QPointer turns null when its object is destroyed, so the later check demands that
        // closing deletes the window and does not merely hide it.
        QPointer<FrmRules> gone = rules;
        // The key goes to whatever has the focus, which is the text itself, so this also shows
        // that the text field does not keep Enter or Escape for itself.
        if (closeKey)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(closeKey));
        else
            QTest::mouseClick(rules->findChild<QPushButton *>("cmbClose"), Qt::LeftButton);
        g.settle();
        QVERIFY(!gone);
        QCOMPARE(snapshot(g), before);
        // Polled, as focus may come back a little after the window is gone.
        QTRY_COMPARE(QApplication::focusWidget(), keys);
    }

    // The keys scroll the text, and the page it opens on is its top.
    void keysScroll()
    {
        Reader g;
        g.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g.main.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        auto *text = FrmRules::shown()->findChild<QTextEdit *>("txtRules");
        QScrollBar *bar = text->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        // If everything fitted on one page, the scrolling checks below could not succeed, so this
        // says why first.
        QVERIFY2(bar->maximum() > 0, "the rules are longer than a page");
        QTest::keyClick(text, Qt::Key_PageDown);
        QTest::keyClick(text, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        // Half way is enough for the bar; that the end is really in view is shown by the cursor's
        // rectangle lying inside the viewport.
        QVERIFY(bar->value() > bar->maximum() / 2);
        QVERIFY(text->viewport()->rect().contains(text->cursorRect()));
        QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(bar->value() < bar->maximum() / 2);
        QCOMPARE(text->textCursor().position(), 0);
    }

    // A finger scrolls the text, as it scrolls a page.
    void touchScrolls()
    {
        Reader g;
        FrmRules *rules = FrmRules::openOver();
        g.settle();
        auto *text = rules->findChild<QTextEdit *>("txtRules");
        QScrollBar *bar = text->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        // Sent to the viewport, the part of a scroll area that shows the text and receives its
        // input.
        touch::swipeUp(text->viewport());
        QTRY_VERIFY(bar->value() > 0);
        // Scrolling goes on by itself after the finger lifts, so the test waits for it to stop
        // before deleting the widget.
        QTRY_COMPARE(QScroller::scroller(text->viewport())->state(), QScroller::Inactive);
        delete rules;
    }

    // In every language: the whole text, translated, and within the screen.
    void everyLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Language::shipped())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguage()
    {
        QFETCH(QString, language);
        Reader h(language);
        h.reach("frmGame");
        FrmRules *rules = FrmRules::openOver();
        h.settle();
        auto *text = rules->findChild<QTextEdit *>("txtRules");
        const QList<RulesBlock> blocks = RulesText::blocks(RulesText::Where::Desktop);
        // Guards the loop below, which would pass without checking anything if the list were
        // empty.
        QVERIFY(blocks.size() > 20);
        for (const RulesBlock &b : blocks) {
            // The text is looked for literally in what the window shows, so a block left out or
            // altered on the way fails under its own words.
            QVERIFY2(text->toPlainText().contains(b.text), qPrintable(b.text));
            // Every text has its translation: a Cyrillic word left in English is one missing.
            if (language == "en")
                QVERIFY2(!b.text.contains(QRegularExpression("[А-Яа-яЁё]")) && !b.where.contains(QRegularExpression("[А-Яа-яЁё]")),
                         qPrintable(b.text));
        }
        // What fits where is the fit walk's (tst_fit), as the browser draws it too.
        delete rules;
    }

    // The documentation quotes the game's own text, so that the two never part.
    void documentationQuotesTheGame_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("ru") << "ru" << "docs/rules.ru.md";
        QTest::newRow("en") << "en" << "docs/rules.md";
    }
    void documentationQuotesTheGame()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QVERIFY(Language::use(language));
        const QString title = QCoreApplication::translate("FrmRules", "Правила");
        // The opening remark is part of the comparison too, and tells whoever opens the file how
        // it is made.
        const QString text = "<!-- " + QStringLiteral("Written by tst_rulescreen from the game's texts (MORVAST_WRITE_RULES=1).")
                             + " -->\n# Morvast: " + title + "\n\n"
                             + RulesText::markdown(RulesText::blocks(RulesText::Where::Desktop));
        // Put back before the first check that can return early, because cleanup() in this class
        // does not reset the language.
        Language::use(Language::Own);
        const QString path = QStringLiteral(TEST_SOURCE_DIR "/../") + file;
        // With the variable set, the file is rewritten and then read back below; without it, a
        // file that has fallen behind the game's texts fails. The writer's scope ends first, which
        // closes the file and flushes it before it is read.
        if (qEnvironmentVariableIsSet("MORVAST_WRITE_RULES")) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(text.toUtf8());
        }
        QFile in(path);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(QString::fromUtf8(in.readAll()), text);
    }
};

QTEST_MAIN(TstRuleScreen)
#include "tst_rulescreen.moc"
