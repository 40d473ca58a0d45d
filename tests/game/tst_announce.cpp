// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears at the table: the computer's stake as it opens;
// after each press, the cards it dealt (a covered one only as the back), the
// computer's covered cards once they are turned, and the labels the press
// changed, in reading order, in their own words; the outcome screen's
// message when it opens. With Qt 6.8 and later the desktop's own
// announcements say the same.
#include <QAccessible>
#include <QtTest>

#include "cards/catalogue.h"
#include "harness.h"
#include "shell/look.h"

namespace {

QStringList heard, heardByQt;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void listen(QAccessibleEvent *e)
{
    if (e->type() == QAccessible::Announcement)
        heardByQt << static_cast<QAccessibleAnnouncementEvent *>(e)->message();
}
#endif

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
        heardByQt.clear();
        setAnnouncementListener([](const QString &text) { heard << text; });
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessible::installUpdateHandler(listen);
#endif
        screens().show(ScreenId::Game);
        settle();
    }
    ~Table()
    {
        setAnnouncementListener({});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessible::installUpdateHandler(nullptr);
#endif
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
                                  << QStringList{"Вам: Туз буби, Туз крести.\n" + covered +
                                                 "\nКоличество очков: 22. Два туза - это победа\nКоличество побед: 1\nИгровой баланс: 2"};
        QTest::newRow("bust") << QList<int>{18, 19, 3, 4, 20} << QStringList{"CmbSdacha", "cmbNext"}
                              << QStringList{"Вам: 10 крести, 10 пики.\n" + covered + "\nКоличество очков: 20",
                                             "Вам: 10 черви.\nОткрыты карты компьютера: 6 пики, 6 черви.\n"
                                             "Количество очков: 30 - Перебор!\nКоличество очков: 12\nКоличество побед: 1\n"
                                             "Игровой баланс: -1"};
        QTest::newRow("five cards") << QList<int>{21, 25, 1, 2, 22, 26, 33}
                                    << QStringList{"CmbSdacha", "cmbNext", "cmbNext", "cmbNext"}
                                    << QStringList{"Вам: Валет буби, Дама буби.\n" + covered + "\nКоличество очков: 5",
                                                   "Вам: Валет крести.\nКоличество очков: 7",
                                                   "Вам: Дама крести.\nКоличество очков: 10",
                                                   "Вам: Туз буби.\nКоличество очков: 21.     5 карт - это победа!\n"
                                                   "Количество побед: 1\nИгровой баланс: 2"};
        QTest::newRow("higher") << QList<int>{17, 13, 18, 9} << QStringList{"CmbSdacha", "cmbStop"}
                                << QStringList{"Вам: 10 буби, 9 буби.\n" + covered + "\nКоличество очков: 19",
                                               "Открыты карты компьютера: 10 крести, 8 буби.\nКоличество очков: 18\n"
                                               "Количество побед: 1\nИгровой баланс: 2"};
        QTest::newRow("lower") << QList<int>{17, 5, 18, 13} << QStringList{"CmbSdacha", "cmbStop"}
                               << QStringList{"Вам: 10 буби, 7 буби.\n" + covered + "\nКоличество очков: 17",
                                              "Открыты карты компьютера: 10 крести, 9 буби.\nКоличество очков: 19\n"
                                              "Количество побед: 1\nИгровой баланс: -1"};
        // A tie writes the same words on both players' points labels: heard once.
        QTest::newRow("tie") << QList<int>{17, 13, 18, 14} << QStringList{"CmbSdacha", "cmbStop"}
                             << QStringList{"Вам: 10 буби, 9 буби.\n" + covered + "\nКоличество очков: 19",
                                            "Открыты карты компьютера: 10 крести, 9 крести.\n"
                                            "Количество очков: 19. Ничья!"};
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(heardByQt, QStringList{"Компьютер поставил " + CardTitle(CardName(5))} + said);
#endif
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
        QVERIFY2(heard[0].startsWith("Компьютеру: 6 пики.\nОткрыты карты компьютера: 6 буби, 6 крести.\n"),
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
        QVERIFY2(heard[0].endsWith("Игровой баланс: 12"), qPrintable(heard[0]));
        QCOMPARE(heard[1], message);
        QVERIFY(message.startsWith(QStringLiteral("Поздравляю! Вы выиграли")));
    }
};

QTEST_MAIN(TstAnnounce)
#include "tst_announce.moc"
