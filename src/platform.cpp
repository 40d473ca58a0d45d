// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QFile>
#include <QFileDevice>
#include <cerrno>
#include <new>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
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

bool replaceFile(const QString &from, const QString &to, int &err)
{
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()), reinterpret_cast<const wchar_t *>(to.utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    err = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return false;
}

void ignoreFileSizeSignal() {}

unsigned char *allocateFilled(std::size_t bytes) { return new (std::nothrow) unsigned char[bytes]; }
void release(unsigned char *memory, std::size_t) { delete[] memory; }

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

bool replaceFile(const QString &from, const QString &to, int &err)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    err = errno;
    return false;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

unsigned char *allocateFilled(std::size_t bytes)
{
#ifdef MAP_POPULATE
    // Fresh memory is what start-up pays most for: map and fault it in at once.
    void *p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<unsigned char *>(p);
#else
    return new (std::nothrow) unsigned char[bytes];
#endif
}

void release(unsigned char *memory, std::size_t bytes)
{
#ifdef MAP_POPULATE
    ::munmap(memory, bytes);
#else
    (void)bytes;
    delete[] memory;
#endif
}

#endif

} // namespace platform
