// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a test in a fresh empty working directory, where the game keeps save/.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Whether the file system takes "a.sav" and "A.sav" for one file (Windows).
#ifdef Q_OS_WIN
inline constexpr bool CaseBlindFiles = true;
#else
inline constexpr bool CaseBlindFiles = false;
#endif

class WorkDir {
public:
    WorkDir() : old_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~WorkDir() { QDir::setCurrent(old_); }
    QString path() const { return dir_.path(); }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }

private:
    QTemporaryDir dir_;
    QString old_;
};
