// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "fitcheck.h"

// Runs the fit check once for each shipped language and passes only when the list of problems
// comes back empty.
class TstFit : public QObject {
    Q_OBJECT
private slots:
    void screens_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Language::shipped())
            QTest::newRow(qPrintable(language)) << language;
    }
    void screens()
    {
        QFETCH(QString, language);
        const QStringList found = fit::problemsIn(language);
        // Printed before the comparison, which reports only the first difference and would leave
        // the other problems untold.
        for (const QString &p : found)
            qWarning("%s", qPrintable(p));
        QCOMPARE(found, QStringList());
    }
};

QTEST_MAIN(TstFit)
#include "tst_fit.moc"
