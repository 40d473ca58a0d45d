// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears at the table: the computer's stake as it opens;
// after each press, one saying: the player's new cards and total, the
// computer's (a covered one only as the back) and its total once turned, how
// the hand ended and the balance; the outcome screen's message when it
// opens. On a desktop the saying is a notification shown anew, whichever Qt.
#include <QAccessible>
#include <QtTest>

#include "cards/catalogue.h"
#include "harness.h"
#include "shell/look.h"

namespace {

QStringList heard;

struct Table : Harness {
    Table()
    {
        state.PlayerName = "p";
        for (int i = 1; i <= 36; ++i)
            (i <= 4 ? state.PlayerCards : state.CompCards).append(i);
        state.PlayerCardCount = 4;
        state.CompCardCount = 32;
        state.PlayerStake = CardName(3);
        QDir().mkdir("save");
        rnd.values.append(0.5f / 32.0f); // the computer stakes its first card
        heard.clear();
        setAnnouncementListener([](const QString &text) { heard << text; });
        screens().show(ScreenId::Game);
        settle();
    }
    ~Table()
    {
        setAnnouncementListener({});
    }

    // The table's labels in reading order: the player's points, the computer's,
    // the wins, the balance.
    QStringList labels()
    {
        QStringList texts;
        for (const char *n : {"lblMoe1", "lblComp1", "lblMoe2", "lblComp2", "lblBalans"})
            texts << control<QLabel>("frmGame", n)->text();
        return texts;
    }
    // The notification a desktop's screen reader is shown, as it reads it:
    // its role and its text; empty while it is hidden.
    QString herald()
    {
        auto *h = main->findChild<QWidget *>("herald");
        if (!h || h->isHidden())
            return {};
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(h);
        return i && i->role() == QAccessible::Notification ? i->text(QAccessible::Name) : QStringLiteral("(not a notification)");
    }
    // Presses each button in turn and returns what changed on the labels.
    QStringList press(const QStringList &buttons)
    {
        QStringList changed;
        for (const QString &b : buttons) {
            const QStringList before = labels();
            click("frmGame", b);
            const QStringList after = labels();
            for (int i = 0; i < after.size(); ++i)
                if (after[i] != before[i])
                    changed << after[i];
        }
        return changed;
    }
};

} // namespace

class TstAnnounce : public QObject {
    Q_OBJECT
private slots:
    void eachKindOfHand_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("said");
        const QStringList deal{"CmbSdacha"};
        const QString covered = "Компьютеру: рубашка, рубашка.";
        // Two aces end the hand with the computer's cards still covered.
        QTest::newRow("two aces") << QList<int>{33, 34, 17, 18} << deal
                                  << QStringList{"Вам: Туз буби, Туз крести.\nВаши очки: 22.\n" + covered +
                                                 "\nДва туза: руку выиграли вы.\nИгровой баланс: 2."};
        QTest::newRow("the computer's two aces") << QList<int>{17, 18, 33, 34} << deal
                                  << QStringList{"Вам: 10 буби, 10 крести.\nВаши очки: 20.\n" + covered +
                                                 "\nОткрыты карты компьютера: Туз буби, Туз крести.\nОчки компьютера: 22.\n"
                                                 "Два туза у компьютера: руку выиграл компьютер.\nИгровой баланс: -1."};
        QTest::newRow("bust") << QList<int>{18, 19, 3, 4, 20} << QStringList{"CmbSdacha", "cmbNext"}
                              << QStringList{"Вам: 10 крести, 10 пики.\nВаши очки: 20.\n" + covered,
                                             "Вам: 10 черви.\nВаши очки: 30.\nОткрыты карты компьютера: 6 пики, 6 черви.\n"
                                             "Очки компьютера: 12.\nПеребор: руку выиграл компьютер.\nИгровой баланс: -1."};
        QTest::newRow("five cards") << QList<int>{21, 25, 1, 2, 22, 26, 33}
                                    << QStringList{"CmbSdacha", "cmbNext", "cmbNext", "cmbNext"}
                                    << QStringList{"Вам: Валет буби, Дама буби.\nВаши очки: 5.\n" + covered,
                                                   "Вам: Валет крести.\nВаши очки: 7.",
                                                   "Вам: Дама крести.\nВаши очки: 10.",
                                                   "Вам: Туз буби.\nВаши очки: 21.\n5 карт: руку выиграли вы.\n"
                                                   "Игровой баланс: 2."};
        QTest::newRow("higher") << QList<int>{17, 13, 18, 9} << QStringList{"CmbSdacha", "cmbStop"}
                                << QStringList{"Вам: 10 буби, 9 буби.\nВаши очки: 19.\n" + covered,
                                               "Ваши очки: 19.\nОткрыты карты компьютера: 10 крести, 8 буби.\n"
                                               "Очки компьютера: 18.\nРуку выиграли вы.\nИгровой баланс: 2."};
        QTest::newRow("lower") << QList<int>{17, 5, 18, 13} << QStringList{"CmbSdacha", "cmbStop"}
                               << QStringList{"Вам: 10 буби, 7 буби.\nВаши очки: 17.\n" + covered,
                                              "Ваши очки: 17.\nОткрыты карты компьютера: 10 крести, 9 буби.\n"
                                              "Очки компьютера: 19.\nРуку выиграл компьютер.\nИгровой баланс: -1."};
        // A tie leaves the balance as it was, and it is said all the same.
        QTest::newRow("tie") << QList<int>{17, 13, 18, 14} << QStringList{"CmbSdacha", "cmbStop"}
                             << QStringList{"Вам: 10 буби, 9 буби.\nВаши очки: 19.\n" + covered,
                                            "Ваши очки: 19.\nОткрыты карты компьютера: 10 крести, 9 крести.\n"
                                            "Очки компьютера: 19.\nНичья.\nИгровой баланс: 0."};
        // The computer's draws below 18, ending in its bust, named as they come.
        QTest::newRow("the computer's bust") << QList<int>{17, 13, 1, 2, 18} << QStringList{"CmbSdacha", "cmbStop"}
                             << QStringList{"Вам: 10 буби, 9 буби.\nВаши очки: 19.\n" + covered,
                                            "Ваши очки: 19.\nОткрыты карты компьютера: 6 буби, 6 крести.\n"
                                            "Компьютеру: 10 крести.\nОчки компьютера: 22.\n"
                                            "У компьютера перебор: руку выиграли вы.\nИгровой баланс: 2."};
    }
    void eachKindOfHand()
    {
        QFETCH(QList<int>, cards);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, said);
        Table t;
        QCOMPARE(heard, QStringList{"Компьютер поставил " + CardTitle(CardName(5))});
        for (int c : cards)
            t.rnd.values.append(ScriptedRandom::forCard(c));
        heard.clear();
        for (const QString &b : buttons)
            t.click("frmGame", b);
        QCOMPARE(heard, said);
        // What a desktop's screen reader is given: the key's saying, whole,
        // on one line, as a notification shown anew.
        QTRY_COMPARE(t.herald(), QString(said.last()).replace(u'\n', u' '));
    }

    // The computer draws face up, and its cards are named as they come.
    void theComputerDraws()
    {
        Table t;
        t.rnd.cards({17, 13, 1, 2, 3});
        t.click("frmGame", "CmbSdacha");
        heard.clear();
        t.click("frmGame", "cmbStop");
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard[0].startsWith("Ваши очки: 19.\nОткрыты карты компьютера: 6 буби, 6 крести.\nКомпьютеру: 6 пики.\n"),
                 qPrintable(heard[0]));
    }

    void matchEnd()
    {
        Table t;
        t.state.PlayerWins = 5; // the balance follows the wins: 2 × 5 − 0
        t.state.GameBalance = 10;
        t.rnd.cards({33, 34, 17, 18});
        t.rnd.endless = true; // the save that the win screen's load writes
        heard.clear();
        t.click("frmGame", "CmbSdacha");
        QVERIFY(t.isLoaded("FrmVins"));
        const QString message = t.control<QLabel>("FrmVins", "lblVins")->text();
        QCOMPARE(heard.size(), 2);
        QVERIFY2(heard[0].endsWith("Игровой баланс: 12."), qPrintable(heard[0]));
        QCOMPARE(heard[1], message);
        QVERIFY(message.startsWith(QStringLiteral("Поздравляю! Вы выиграли")));
    }
};

QTEST_MAIN(TstAnnounce)
#include "tst_announce.moc"
