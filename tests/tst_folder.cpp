// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A folder's names listed without QDir's wildcard filters list what those
// filters list, in the same order.
#include <QDir>
#include <QTest>

#include "folder.h"
#include "workdir.h"

// Checks entriesNamed against QDir::entryList, which serves as the reference for each row of
// prefix, suffix and filters. Every row runs in its own WorkDir filled with the same near-miss
// names, so rows differ only in what they ask for.
class TestFolder : public QObject {
    Q_OBJECT
private slots:
    void asTheWildcard_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("filters");
        const int files = QDir::Files, hidden = QDir::Files | QDir::Hidden;
        const int exact = QDir::Files | QDir::Hidden | QDir::CaseSensitive;
        // CaseSensitive leaves out "B.SAV" and "c.Sav" here; the next row, without it, takes them
        // in.
        QTest::newRow("saves, hidden and case kept") << "" << ".sav" << exact;
        QTest::newRow("saves, any case") << "" << ".sav" << hidden;
        QTest::newRow("saves, not hidden") << "" << ".sav" << files;
        QTest::newRow("saves and folders") << "" << ".sav" << int(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QTest::newRow("catalogues") << "morvast_" << ".qm" << files;
        QTest::newRow("catalogues, case kept") << "morvast_" << ".qm" << int(QDir::Files | QDir::CaseSensitive);
        QTest::newRow("faces") << "" << ".ttf" << files;
        // "ab*ba" takes "abba", the star matching nothing, but not "aba", where prefix and suffix
        // would have to share the b.
        QTest::newRow("prefix and suffix overlapping") << "ab" << "ba" << files;
        QTest::newRow("a name the whole prefix") << "sav" << "" << hidden;
    }
    void asTheWildcard()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(int, filters);
        // Must come before the writes: it changes the current directory, which the relative names
        // below resolve against.
        WorkDir wd;
        // Names unique in any case, for a file system that folds it.
        for (const char *name : {"a.sav", ".sav", "B.SAV", "c.Sav", "d.sav.bak", "sav", ".hidden.sav", "e.savx",
                                 "morvast_.qm", "morvast_en.qm", "MORVAST_FR.QM", "morvast.qm", "xmorvast_de.qm",
                                 "aba", "abba", "abXba", "f.ttf", "G.TTF", ".h.ttf", "ttf"})
            WorkDir::write(QString::fromLatin1(name), "x");
        WorkDir::write(QStringLiteral("Жора.sav"), "x");
        // Folders with matching names: rows asking for files alone must drop them, while "saves
        // and folders" must list "folder.sav".
        QVERIFY(QDir().mkdir(QStringLiteral("folder.sav")));
        QVERIFY(QDir().mkdir(QStringLiteral("morvast_folder.qm")));
        const QDir dir(wd.path());
        const auto f = QDir::Filters(filters);
        const QStringList expected = dir.entryList({prefix + u'*' + suffix}, f, QDir::Name);
        // Two empty lists would compare equal and prove nothing; WorkDir::write also reports no
        // failure.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(entriesNamed(dir, prefix, suffix, f, QDir::Name), expected);
    }
};

QTEST_GUILESS_MAIN(TestFolder)
#include "tst_folder.moc"
