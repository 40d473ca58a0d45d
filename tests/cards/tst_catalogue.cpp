// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "cards/catalogue.h"

// Checks the lookups between a card's number (1 to 36), its Russian name, its points and its
// picture names, with names tested in both directions. One data-driven test rebuilds the whole
// deck from rank and suit lists and compares it with the catalogue row by row. The remaining tests
// pin what happens outside the deck: a bad number gives empty strings and an unknown name gives 0.
// No test leaves anything behind for another, so their order does not matter.
class TstCatalogue : public QObject {
    Q_OBJECT
private slots:
    void deck_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("face");
        const char *ranks[] = {"6", "7", "8", "9", "10", "Валет", "Дама", "Король", "Туз"};
        const int points[] = {6, 7, 8, 9, 10, 2, 3, 4, 11};
        const char *rankLetters[] = {"6", "7", "8", "9", "10", "V", "D", "K", "T"};
        const char *suits[] = {"буби", "крести", "пики", "черви"};
        const char *suitLetters[] = {"b", "k", "p", "c"};
        // Numbers run through the four suits of one rank before the next rank starts, so the rank
        // is (i - 1) / 4 and the suit (i - 1) % 4. For 30, 29 / 4 = 7 and 29 % 4 = 1 give "Король
        // крести", 4 points and "imgKk".
        for (int i = 1; i <= 36; ++i) {
            const QString name = QString::fromUtf8(ranks[(i - 1) / 4]) + " " + QString::fromUtf8(suits[(i - 1) % 4]);
            QTest::newRow(qPrintable(QString::number(i))) << i << name << points[(i - 1) / 4]
                                                          << QString("img%1%2").arg(rankLetters[(i - 1) / 4], suitLetters[(i - 1) % 4]);
        }
    }
    void deck()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, points);
        QFETCH(QString, face);
        QCOMPARE(CardName(index), name);
        QCOMPARE(CardIndex(name).value(), index);
        QCOMPARE(CardPoints(name).value(), points);
        QCOMPARE(FaceImageName(index), face);
        QCOMPARE(RewardImageName(index), face + "Girl");
    }

    void fixedNames()
    {
        // Written out here, apart from the table above, so a shared mistake shows.
        QCOMPARE(CardName(1), QStringLiteral("6 буби"));
        QCOMPARE(CardName(20), QStringLiteral("10 черви"));
        QCOMPARE(CardName(30), QStringLiteral("Король крести"));
        QCOMPARE(CardName(36), QStringLiteral("Туз черви"));
    }

    void invalidIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("0") << 0;
        QTest::newRow("37") << 37;
        QTest::newRow("-1") << -1;
        // This row and the next are the ends of the signed 16-bit range.
        QTest::newRow("min") << -32768;
        QTest::newRow("max") << 32767;
    }
    void invalidIndex()
    {
        QFETCH(int, index);
        QVERIFY(CardName(index).isEmpty());
        QVERIFY(FaceImageName(index).isEmpty());
    }

    void unknownName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("lower-case rank") << QStringLiteral("валет пики");
        QTest::newRow("trailing space") << QStringLiteral("Валет пики ");
        QTest::newRow("two spaces") << QStringLiteral("Валет  пики");
        QTest::newRow("words swapped") << QStringLiteral("пики Валет");
        QTest::newRow("latin") << QStringLiteral("Jack of spades");
    }
    void unknownName()
    {
        QFETCH(QString, name);
        // 0 can stand for "no such card" because numbers start at 1 and the lowest points are 2.
        QCOMPARE(CardIndex(name).value(), 0);
        QCOMPARE(CardPoints(name).value(), 0);
    }

    void pointsAddUpTo240()
    {
        int sum = 0;
        for (int i = 1; i <= 36; ++i)
            sum += CardPoints(CardName(i)).value();
        // One suit is worth 6 + 7 + 8 + 9 + 10 + 2 + 3 + 4 + 11 = 60, and there are four suits.
        QCOMPARE(sum, 240);
    }
};

QTEST_APPLESS_MAIN(TstCatalogue)
#include "tst_catalogue.moc"
