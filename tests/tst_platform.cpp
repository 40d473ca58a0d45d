// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' error codes, as the save's messages and its retry see them.
#include <QtTest>
#include <cerrno>
#include <windows.h>

#include "platform.h"

// Checks how platform::lastError() turns the calling thread's Windows error code into an errno
// value, and which of the two sources it prefers. Each test first clears what is recorded, then
// plants its own error, then reads the result once.
class TstPlatform : public QObject {
    Q_OBJECT
private slots:
    void windowsErrorsTranslated_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("expected");
        QTest::newRow("file not found") << int(ERROR_FILE_NOT_FOUND) << ENOENT;
        QTest::newRow("path not found") << int(ERROR_PATH_NOT_FOUND) << ENOENT;
        QTest::newRow("invalid drive") << int(ERROR_INVALID_DRIVE) << ENOENT;
        QTest::newRow("access denied") << int(ERROR_ACCESS_DENIED) << EACCES;
        QTest::newRow("sharing violation") << int(ERROR_SHARING_VIOLATION) << EACCES;
        QTest::newRow("lock violation") << int(ERROR_LOCK_VIOLATION) << EACCES;
        QTest::newRow("disk full") << int(ERROR_DISK_FULL) << ENOSPC;
        QTest::newRow("handle disk full") << int(ERROR_HANDLE_DISK_FULL) << ENOSPC;
        QTest::newRow("write protect") << int(ERROR_WRITE_PROTECT) << EROFS;
        QTest::newRow("file exists") << int(ERROR_FILE_EXISTS) << EEXIST;
        QTest::newRow("already exists") << int(ERROR_ALREADY_EXISTS) << EEXIST;
        QTest::newRow("name too long") << int(ERROR_FILENAME_EXCED_RANGE) << ENAMETOOLONG;
        QTest::newRow("not a folder") << int(ERROR_DIRECTORY) << ENOTDIR;
        QTest::newRow("file too large") << int(ERROR_FILE_TOO_LARGE) << EFBIG;
        QTest::newRow("anything else") << int(ERROR_GEN_FAILURE) << EIO;
        // Success is expected to read as EIO too, so a failure that left no code behind still
        // comes out as an error and not as 0.
        QTest::newRow("no error recorded") << int(ERROR_SUCCESS) << EIO;
    }
    void windowsErrorsTranslated()
    {
        QFETCH(int, code);
        QFETCH(int, expected);
        // A leftover errno would take precedence over the Windows code planted next, and the row
        // would then test the wrong source.
        platform::clearError();
        SetLastError(DWORD(code));
        QCOMPARE(platform::lastError(), expected);
    }

    // An errno value set by the C library wins over Windows' own code.
    void errnoComesFirst()
    {
        platform::clearError();
        SetLastError(ERROR_ACCESS_DENIED);
        // The two sources now disagree: by the table above the Windows code alone would give
        // EACCES, so ENOSPC shows that errno was taken.
        errno = ENOSPC;
        QCOMPARE(platform::lastError(), ENOSPC);
    }
};

QTEST_APPLESS_MAIN(TstPlatform)
#include "tst_platform.moc"
