// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

#include "players/registration.h"
#include "players/savefile.h"
#include "workdir.h"

namespace {
const QByteArray A = "111100000000000000000000000000000000";
const QByteArray B = "000011110000000000000000000000000001";

// A working folder whose save/ holds player "p" with collection A.
struct Saved {
    WorkDir wd;
    EngineRandom rnd;
    bool ok;
    QByteArray old;
    Saved()
    {
        QDir().mkdir("save");
        ok = writeSave("p", A, rnd).isEmpty();
        old = WorkDir::read("save/p.sav");
    }
};
} // namespace

class TstCrash : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setSaveFaultHook({}); }

    // A save that fails at any step, at any occurrence of it, leaves the old collection.
    void failureAtEveryStep()
    {
        WorkDir wd;
        QDir().mkdir("save");
        EngineRandom rnd;
        int faults = 0;
        for (int step = int(SaveStep::CreateTemp); step <= int(SaveStep::SyncFolder); ++step) {
            for (int err : {EIO, ENOSPC, EDQUOT}) {
                QVERIFY(writeSave("p", A, rnd).isEmpty());
                const QByteArray old = WorkDir::read("save/p.sav");
                setSaveFaultHook([&](SaveStep s) { return int(s) == step ? err : 0; });
                const QString message = writeSave("p", B, rnd);
                setSaveFaultHook({});
                ++faults;
                const QByteArray mask = readSave("p").mask.left(36);
                if (SaveStep(step) == SaveStep::SyncFolder) {
                    QVERIFY(message.isEmpty()); // the new file is in place already
                    QCOMPARE(mask, B);
                } else {
                    QVERIFY(!message.isEmpty());
                    QCOMPARE(WorkDir::read("save/p.sav"), old);
                }
            }
        }
        qInfo("crash: %d injected faults", faults);
    }

    // A real process killed in the middle of saving, again and again.
    void killedWhileSaving()
    {
        WorkDir wd;
        QDir().mkdir("save");
        EngineRandom rnd;
        QVERIFY(writeSave(QStringLiteral("Жертва"), A, rnd).isEmpty());
        // Neighbours that look like the victim's temporary files, and are not.
        const QStringList neighbours{QStringLiteral(".Жертва.sav.ab.sav"), QStringLiteral(".Жертва.sav.backup"),
                                     QStringLiteral("Жертва.sav.Ab12Cd.sav")};
        for (const QString &n : neighbours)
            WorkDir::write("save/" + n, n.toUtf8());
        std::mt19937 delays(1213);
        int kills = 0;
        for (int i = 0; i < 1000; ++i) {
            QProcess victim;
            victim.start(QStringLiteral(SAVELOOP), {wd.path()});
            QVERIFY(victim.waitForReadyRead(10000));
            QThread::usleep(std::uniform_int_distribution<int>(0, 3000)(delays));
            ::kill(pid_t(victim.processId()), SIGKILL);
            QVERIFY(victim.waitForFinished(10000));
            QCOMPARE(victim.exitStatus(), QProcess::CrashExit);
            ++kills;
            const ReadResult r = readSave(QStringLiteral("Жертва"));
            QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
            const QByteArray mask = r.mask.left(36);
            QVERIFY2(mask == A || mask == B, mask.constData());
        }
        // What a kill left half-written, the next save clears away.
        QVERIFY(writeSave(QStringLiteral("Жертва"), A, rnd).isEmpty());
        QStringList expected = neighbours;
        expected << QStringLiteral("Жертва.sav");
        expected.sort();
        QCOMPARE(QDir("save").entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        for (const QString &n : neighbours)
            QCOMPARE(WorkDir::read("save/" + n), n.toUtf8());
        qInfo("crash: %d kills, the collection read back every time", kills);
    }

    // A full disk, made with a file size limit (which holds for root too).
    void fileSizeLimit()
    {
        Saved p;
        QVERIFY(p.ok);
        std::signal(SIGXFSZ, SIG_IGN); // as the game does: a failed write, not a dead process
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        small.rlim_cur = 20;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString message = writeSave("p", B, p.rnd);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
        QVERIFY2(message.contains(QStringLiteral("размер файла")), qPrintable(message));
        QCOMPARE(WorkDir::read("save/p.sav"), p.old);
    }

    // Permissions stop only an unprivileged user: CTest runs these through setpriv.
    void unreadableFile()
    {
        if (geteuid() == 0)
            QSKIP("root ignores permissions; the unprivileged run covers this");
        Saved p;
        QVERIFY(p.ok);
        QFile::setPermissions("save/p.sav", {});
        const ReadResult r = readSave("p");
        QVERIFY2(r.error.contains(QStringLiteral("нет прав доступа")), qPrintable(r.error));
        QVERIFY(!writeSave("p", B, p.rnd).isEmpty());
        QFile::setPermissions("save/p.sav", QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(WorkDir::read("save/p.sav"), p.old);
    }

    void readOnlyFolder()
    {
        if (geteuid() == 0)
            QSKIP("root ignores permissions; the unprivileged run covers this");
        Saved p;
        QVERIFY(p.ok);
        EngineRandom &rnd = p.rnd;
        const auto folder = QFile::permissions("save");
        QFile::setPermissions("save", QFile::ReadOwner | QFile::ExeOwner);
        // The file itself is writable: it is written in place.
        QVERIFY(writeSave("p", B, rnd).isEmpty());
        QCOMPARE(readSave("p").mask.left(36), B);
        // Neither is: a message, and the file as it was.
        QFile::setPermissions("save/p.sav", QFile::ReadOwner);
        const QByteArray old = WorkDir::read("save/p.sav");
        const QString message = writeSave("p", A, rnd);
        QVERIFY2(message.contains(QStringLiteral("нет прав доступа")), qPrintable(message));
        QCOMPARE(WorkDir::read("save/p.sav"), old);
        // And a new player cannot be made.
        Module1 m;
        m.Rnd = &rnd;
        QVERIFY(!startPlayer(m, QStringLiteral("Новый"), {}).isEmpty());
        QVERIFY(m.PlayerName.isEmpty());
        QFile::setPermissions("save", folder);
    }

    void folderCannotBeCreated()
    {
        if (geteuid() == 0)
            QSKIP("root ignores permissions; the unprivileged run covers this");
        WorkDir wd;
        QFile::setPermissions(".", QFile::ReadOwner | QFile::ExeOwner);
        const Listing l = listPlayers();
        QFile::setPermissions(".", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(l.error.contains(QStringLiteral("нет прав доступа")) && l.error.contains(QStringLiteral("save")),
                 qPrintable(l.error));
    }
};

QTEST_GUILESS_MAIN(TstCrash)
#include "tst_crash.moc"
