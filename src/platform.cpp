// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDevice>
#include <QLocale>
#include <QSettings>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WASM
#include <emscripten.h>
#include <string>

// What a screen reader finds in the windows, and what the game says, to the page.
EM_JS(void, morvastDescribed, (const char *text, int size), {
    if (Module.morvast)
        Module.morvast.described(UTF8ToString(text, size));
});
EM_JS(void, morvastSaid, (const char *text, int size), {
    if (Module.morvast)
        Module.morvast.said(UTF8ToString(text, size));
});
#endif

namespace platform {

#ifdef Q_OS_WIN

bool syncFile(QFileDevice &file, int &err)
{
    if (!file.flush()) {
        err = EIO;
        return false;
    }
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (h == INVALID_HANDLE_VALUE || !FlushFileBuffers(h)) {
        err = EIO;
        return false;
    }
    return true;
}

bool syncFolder(const QString &, int &) { return true; } // MOVEFILE_WRITE_THROUGH did it

namespace {
// The long form of an absolute path ("\\?\C:\...", "\\?\UNC\server\..."),
// which the 260-character limit of the plain form does not bind, as Qt's own
// file classes use it.
std::wstring longPath(const QString &path)
{
    QString p = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!p.startsWith(QStringLiteral("\\\\?\\")))
        p = p.startsWith(QStringLiteral("\\\\")) ? QStringLiteral("\\\\?\\UNC\\") + p.mid(2)
                                                : QStringLiteral("\\\\?\\") + p;
    return p.toStdWString();
}
} // namespace

// A read-only save file is not replaced: MoveFileEx refuses (access denied),
// and the save is reported as failed with the file as it was.
bool replaceFile(const QString &from, const QString &to, int &err)
{
    clearError();
    if (MoveFileExW(longPath(from).c_str(), longPath(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    err = lastError();
    return false;
}

void ignoreFileSizeSignal() {}

void clearError()
{
    errno = 0;
    SetLastError(ERROR_SUCCESS);
}

int lastError()
{
    if (errno)
        return errno;
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILE_EXISTS: // a new file's name is taken: the save picks another
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_FILE_TOO_LARGE: return EFBIG;
    default: return EIO;
    }
}

#else

bool syncFile(QFileDevice &file, int &err)
{
    if (!file.flush()) {
        err = errno ? errno : EIO;
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        err = errno;
        return false;
    }
    return true;
}

#ifdef Q_OS_WASM
// The save folder is the page's IndexedDB store, mounted in memory: a save is
// kept once the page has pushed the folder there. Nothing here can wait for
// that, so the page starts it and guards the tab until it is done.
bool syncFolder(const QString &, int &)
{
    EM_ASM({ if (Module.morvast) Module.morvast.saved(); });
    return true;
}
#else
bool syncFolder(const QString &folder, int &err)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    err = ok ? 0 : errno;
    ::close(fd);
    return ok;
}
#endif

bool replaceFile(const QString &from, const QString &to, int &err)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    err = errno;
    return false;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void clearError() { errno = 0; }
int lastError() { return errno ? errno : EIO; }

#endif

namespace {
UploadHandler &uploadHandler()
{
    static UploadHandler handler;
    return handler;
}

std::function<void()> &leaveHandler()
{
    static std::function<void()> handler;
    return handler;
}

std::function<bool(const QByteArray &)> &picturesHandler()
{
    static std::function<bool(const QByteArray &)> handler;
    return handler;
}

std::function<void(const QString &)> &typedHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

std::function<void()> &rulesHandler()
{
    static std::function<void()> handler;
    return handler;
}

std::function<bool()> &inPlayHandler()
{
    static std::function<bool()> handler;
    return handler;
}
} // namespace

void onUpload(UploadHandler handler) { uploadHandler() = std::move(handler); }

PageAnswer pageUpload(const QString &fileName, const QByteArray &bytes, bool replace)
{
    if (const auto &handler = uploadHandler())
        return handler(fileName, bytes, replace);
    return {'R', QCoreApplication::translate("Platform", "Игра ещё не готова принять файл.")};
}
void onLeave(std::function<void()> handler) { leaveHandler() = std::move(handler); }
void onTyped(std::function<void(const QString &)> handler) { typedHandler() = std::move(handler); }
void onPictures(std::function<bool(const QByteArray &)> handler) { picturesHandler() = std::move(handler); }
void onInPlay(std::function<bool()> handler) { inPlayHandler() = std::move(handler); }
void onRules(std::function<void()> handler) { rulesHandler() = std::move(handler); }

#ifdef Q_OS_WASM
void announceEnd()
{
    EM_ASM({ if (Module.morvast) Module.morvast.ended(); });
}
void announceFailure()
{
    EM_ASM({ if (Module.morvast) Module.morvast.failing(); });
}
void describeScreens(const QByteArray &description)
{
    morvastDescribed(description.constData(), int(description.size()));
}
void say(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    morvastSaid(utf8.constData(), int(utf8.size()));
}
#else
void announceEnd() {}
void announceFailure() {}
void describeScreens(const QByteArray &) {}
void say(const QString &) {}
#endif

QStringList preferredLanguages()
{
    QStringList languages = QLocale::system().uiLanguages();
#ifdef Q_OS_WIN
    // The language chosen for the game on this computer, which the installer
    // keeps, comes before Windows' own.
    const QString chosen =
        QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Morvast"), QSettings::NativeFormat)
            .value(QStringLiteral("Language"))
            .toString();
    if (!chosen.isEmpty())
        languages.prepend(chosen);
#endif
    return languages;
}

} // namespace platform

#ifdef Q_OS_WASM
// Called by the page: the kind of the answer, a tab, and its text.
extern "C" EMSCRIPTEN_KEEPALIVE const char *morvast_upload(const char *fileName, const char *bytes, int size, int replace)
{
    static std::string reply;
    const platform::PageAnswer a = platform::pageUpload(QString::fromUtf8(fileName), QByteArray(bytes, size), replace != 0);
    reply = a.kind + std::string("\t") + a.text.toStdString();
    return reply.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void morvast_leave()
{
    if (const auto &handler = platform::leaveHandler())
        handler();
}

// 1 when the game took the pictures, 0 when they are not this build's.
extern "C" EMSCRIPTEN_KEEPALIVE int morvast_pictures(const char *bytes, int size)
{
    const auto &handler = platform::picturesHandler();
    return handler && handler(QByteArray(bytes, size)) ? 1 : 0;
}

// 1 while a player is in play (a stake screen, a table or an outcome screen open).
extern "C" EMSCRIPTEN_KEEPALIVE int morvast_inPlay()
{
    const auto &handler = platform::inPlayHandler();
    return handler && handler() ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void morvast_rules()
{
    if (const auto &handler = platform::rulesHandler())
        handler();
}

extern "C" EMSCRIPTEN_KEEPALIVE void morvast_type(const char *text)
{
    if (const auto &handler = platform::typedHandler())
        handler(QString::fromUtf8(text));
}
#endif
