// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears at the table (built with Qt 6.8 and later): after
// each press, the labels the press changed, in reading order, in their own
// words; and the outcome screen's message when it opens.
#include <QAccessible>
#include <QtTest>

#include "cards/catalogue.h"
#include "harness.h"

namespace {

QStringList heard;

void listen(QAccessibleEvent *e)
{
    if (e->type() == QAccessible::Announcement)
        heard << static_cast<QAccessibleAnnouncementEvent *>(e)->message();
}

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
        screens().show(ScreenId::Game);
        settle();
        heard.clear();
        QAccessible::installUpdateHandler(listen);
    }
    ~Table() { QAccessible::installUpdateHandler(nullptr); }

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
        QTest::addColumn<QString>("ending");
        const QStringList deal{"CmbSdacha"};
        QTest::newRow("two aces") << QList<int>{33, 34, 17, 18} << deal << "Игровой баланс: 2";
        QTest::newRow("bust") << QList<int>{18, 19, 3, 4, 20} << QStringList{"CmbSdacha", "cmbNext"}
                              << "Количество очков: 30 - Перебор!";
        QTest::newRow("five cards") << QList<int>{21, 25, 1, 2, 22, 26, 33}
                                    << QStringList{"CmbSdacha", "cmbNext", "cmbNext", "cmbNext"}
                                    << "Количество очков: 21.     5 карт - это победа!";
        QTest::newRow("higher") << QList<int>{17, 13, 18, 9} << QStringList{"CmbSdacha", "cmbStop"} << "Игровой баланс: 2";
        QTest::newRow("lower") << QList<int>{17, 5, 18, 13} << QStringList{"CmbSdacha", "cmbStop"} << "Игровой баланс: -1";
        QTest::newRow("tie") << QList<int>{17, 13, 18, 14} << QStringList{"CmbSdacha", "cmbStop"}
                             << "Количество очков: 19. Ничья!";
    }
    void eachKindOfHand()
    {
        QFETCH(QList<int>, cards);
        QFETCH(QStringList, buttons);
        QFETCH(QString, ending);
        Table t;
        for (int c : cards)
            t.rnd.values.append(ScriptedRandom::forCard(c));
        const QStringList changed = t.press(buttons);
        QCOMPARE(heard, changed);
        QVERIFY2(heard.contains(ending), qPrintable(heard.join(" | ")));
        // Nothing names a card, least of all the computer's covered ones.
        for (int c = 1; c <= 36; ++c)
            for (const QString &h : heard)
                QVERIFY2(!h.contains(CardName(c)), qPrintable(h));
    }

    void matchEnd()
    {
        Table t;
        t.state.PlayerWins = 5; // the balance follows the wins: 2 × 5 − 0
        t.state.GameBalance = 10;
        t.rnd.cards({33, 34, 17, 18});
        t.rnd.endless = true; // the save that the win screen's load writes
        const QStringList changed = t.press({"CmbSdacha"});
        QVERIFY(t.isLoaded("FrmVins"));
        const QString message = t.control<QLabel>("FrmVins", "lblVins")->text();
        QCOMPARE(heard, changed + QStringList{message});
        QVERIFY(message.startsWith(QStringLiteral("Поздравляю! Вы выиграли")));
    }
};

QTEST_MAIN(TstAnnounce)
#include "tst_announce.moc"
