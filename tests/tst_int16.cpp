// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "int16.h"

// Checks that Int16 arithmetic either gives the exact result or throws OverflowError, with
// operands at the edges of -32768..32767. bounds_data() supplies the rows and bounds() runs once
// for each row; the other slots cover construction from an int and a += that fails.
class TstInt16 : public QObject {
    Q_OBJECT
private slots:
    void bounds_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<char>("op");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("max + 0") << 32767 << 0 << '+' << false;
        QTest::newRow("max + 1") << 32767 << 1 << '+' << true;
        QTest::newRow("min - 1") << -32768 << 1 << '-' << true;
        QTest::newRow("min + -1") << -32768 << -1 << '+' << true;
        QTest::newRow("min - 0") << -32768 << 0 << '-' << false;
        QTest::newRow("2 * 16383") << 2 << 16383 << '*' << false;
        // 2 * 16384 is 32768, one past the maximum, while -2 * 16384 is exactly the minimum and
        // still fits.
        QTest::newRow("2 * 16384") << 2 << 16384 << '*' << true;
        QTest::newRow("-2 * 16384") << -2 << 16384 << '*' << false;
        QTest::newRow("0 - min") << 0 << -32768 << '-' << true;
    }
    void bounds()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(char, op);
        QFETCH(bool, overflows);
        auto compute = [&] {
            const Int16 x = a, y = b;
            return op == '+' ? x + y : op == '-' ? x - y : x * y;
        };
        if (overflows) {
            QVERIFY_THROWS_EXCEPTION(OverflowError, compute());
        } else {
            // The expected value is worked out in a type wider than 16 bits, so it cannot wrap
            // along with the result it is compared to.
            const long long wide = op == '+' ? a + b : op == '-' ? a - b : (long long)a * b;
            QCOMPARE(static_cast<long long>(compute().value()), wide);
        }
    }

    void constructionOutsideRange()
    {
        QVERIFY_THROWS_EXCEPTION(OverflowError, Int16(32768));
        QVERIFY_THROWS_EXCEPTION(OverflowError, Int16(-32769));
        QCOMPARE(Int16(-32768).value(), -32768);
    }

    void incrementAtMaxIsReported()
    {
        Int16 x = 32767;
        try {
            x += 1;
            // QFAIL leaves the slot, so the last check runs only after += has thrown.
            QFAIL("no overflow reported");
        } catch (const OverflowError &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("32767 + 1")));
        }
        QCOMPARE(x.value(), 32767); // unchanged, never wrapped
    }
};

QTEST_APPLESS_MAIN(TstInt16)
#include "tst_int16.moc"
