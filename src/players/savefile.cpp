// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace SaveFormat;

QByteArray CardsToMask(const Module1 &m)
{
    QByteArray mask(36, '0');
    for (int i = 0; i < m.PlayerCardCount.value(); ++i)
        mask[m.PlayerCards.at(i).value() - 1] = '1';
    return mask;
}

namespace {

Int16 advance(Int16 counter)
{
    counter += 1;
    return counter > CounterCeiling ? Int16(RestartValue) : counter;
}

char fillerChar(RandomSource &rnd)
{
    return static_cast<char>(static_cast<int>(100 * static_cast<double>(rnd.uniform()) + 140));
}

bool admitted(Int16 nameLength) { return nameLength >= 1 && nameLength <= MaxNameLength; }

} // namespace

QByteArray ScrambleSave(Int16 nameLength, const QByteArray &mask, RandomSource &rnd)
{
    if (mask.isEmpty() || !admitted(nameLength))
        return {};
    const Int16 f = static_cast<int>(16 * static_cast<double>(rnd.uniform()) + 4);
    const Int16 start = nameLength + f + Int16(StartOffset);
    QByteArray tail;
    for (int i = 0; i < f.value(); ++i)
        tail += fillerChar(rnd);
    QByteArray body;
    Int16 counter = start;
    for (int j = 1; j <= mask.size(); ++j) {
        counter = advance(counter);
        if (j % 2 == 1)
            body += fillerChar(rnd);
        const Int16 code = Int16(static_cast<unsigned char>(mask[j - 1])) + counter;
        body += static_cast<char>(code.value());
    }
    const Int16 header = start + f + Int16(HeaderOffset);
    return QByteArray(1, static_cast<char>(header.value())) + body + tail;
}

Decoded decodeSave(Int16 nameLength, const QByteArray &text)
{
    if (text.isEmpty())
        return {{}, DecodeError::Empty};
    if (!admitted(nameLength))
        return {{}, DecodeError::BadInput};
    const int h = static_cast<unsigned char>(text[0]);
    const int f = (h - nameLength.value() - StartOffset - HeaderOffset) / 2;
    // The header itself is no filler: a tail longer than the rest cannot be.
    if (f > text.size() - 1)
        return {{}, DecodeError::FillerTooLong};
    Int16 counter = nameLength + Int16(f) + Int16(StartOffset);
    const QByteArray rest = text.left(text.size() - std::max(f, 0)).mid(1);
    QByteArray mask;
    for (int i = 1; i <= rest.size(); ++i) {
        if ((i - 1) % 3 == 0)
            continue;
        counter = advance(counter);
        const int code = static_cast<unsigned char>(rest[i - 1]) - counter.value();
        if (code < 0 || code > 255)
            return {{}, DecodeError::CodeOutOfRange};
        mask += static_cast<char>(code);
    }
    return {mask, DecodeError::None};
}

QByteArray UnscrambleSave(Int16 nameLength, const QByteArray &text)
{
    return decodeSave(nameLength, text).mask;
}

// --- the file on disk ---

QString saveFolder() { return QStringLiteral("save"); }

QString savePath(const QString &name) { return saveFolder() + u'/' + name + QStringLiteral(".sav"); }

Int16 nameLengthOf(const QString &name) { return Int16(name.size()); }

QString describeErrno(int err)
{
    switch (err) {
    case ENOENT: return QStringLiteral("файл или папка не найдены");
    case EACCES:
    case EPERM: return QStringLiteral("нет прав доступа");
    case ENOSPC: return QStringLiteral("на диске нет места");
    case EDQUOT: return QStringLiteral("превышена дисковая квота");
    case EFBIG: return QStringLiteral("превышен допустимый размер файла");
    case EROFS: return QStringLiteral("диск доступен только для чтения");
    case ENAMETOOLONG: return QStringLiteral("слишком длинное имя файла");
    case ENOTDIR: return QStringLiteral("часть пути не является папкой");
    case EISDIR: return QStringLiteral("по этому пути находится папка");
    case EIO: return QStringLiteral("ошибка ввода-вывода");
    default: return QStringLiteral("системная ошибка %1 (%2)").arg(err).arg(QString::fromLocal8Bit(std::strerror(err)));
    }
}

QString ensureSaveFolder()
{
    const QFileInfo info(saveFolder());
    if (info.isDir())
        return {};
    if (info.exists() || !QDir().mkdir(saveFolder())) {
        const int err = info.exists() ? ENOTDIR : errno;
        return QStringLiteral("Не удалось создать папку для сохранений «%1»: %2.")
            .arg(QDir::current().absoluteFilePath(saveFolder()), describeErrno(err));
    }
    return {};
}

namespace {

QByteArray encodedPath(const QString &path) { return QFile::encodeName(path); }

// Reads a whole file; false with errno set on failure.
bool readAll(const QString &path, QByteArray &out, int &err)
{
    const int fd = ::open(encodedPath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    out.clear();
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        out.append(buf, n);
    }
    ::close(fd);
    return true;
}

SaveFaultHook &faultHook()
{
    static SaveFaultHook hook;
    return hook;
}

// Runs one step of a save; an injected fault looks like the system's own.
bool step(SaveStep s)
{
    if (const int err = faultHook() ? faultHook()(s) : 0) {
        errno = err;
        return false;
    }
    return true;
}

bool writeAllAt(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        if (!step(SaveStep::Write))
            return false;
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, bytes.size() - done, done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

bool syncFolder(const QString &folder)
{
    if (!step(SaveStep::SyncFolder))
        return false;
    const int fd = ::open(encodedPath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A save cut short by a crash or a kill leaves its temporary file behind;
// the player's next save clears them, so they do not pile up.
void removeOrphans(const QString &folder, const QString &fileName)
{
    const QString prefix = u'.' + fileName + u'.';
    const QDir dir(folder);
    for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (f.size() == prefix.size() + 6 && f.startsWith(prefix))
            QFile::remove(dir.filePath(f));
}

// In place, as a folder that takes no new file still lets an existing file change.
bool writeInPlace(const QString &path, const QByteArray &text)
{
    const int fd = ::open(encodedPath(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = writeAllAt(fd, text) && step(SaveStep::Flush) && ::fsync(fd) == 0;
    const int err = errno;
    const bool closed = ::close(fd) == 0;
    errno = err;
    return ok && closed;
}

// The new text followed by whatever the old file held beyond it, written to a
// temporary file that replaces the old one only once it is safely on disk.
bool replaceDurably(const QString &path, const QByteArray &text, int &err)
{
    // One look at the old file: whether it is there, how long, and its mode.
    struct stat old{};
    const bool exists = ::stat(encodedPath(path).constData(), &old) == 0;
    QByteArray content = text;
    if (exists && old.st_size > text.size()) {
        QByteArray bytes;
        if (!readAll(path, bytes, err))
            return false;
        content += bytes.mid(text.size());
    }

    const QString folder = QFileInfo(path).path();
    removeOrphans(folder, QFileInfo(path).fileName());
    QByteArray tmpl = encodedPath(folder + QStringLiteral("/.") + QFileInfo(path).fileName() + QStringLiteral(".XXXXXX"));
    int fd = -1;
    if (step(SaveStep::CreateTemp))
        fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        if ((err == EACCES || err == EPERM || err == EROFS) && exists) {
            if (writeInPlace(path, text))
                return true;
            err = errno;
        }
        return false;
    }
    // mkostemp makes the file private; give it the mode the old file had, or
    // the one a newly created file would get.
    if (exists) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    bool ok = writeAllAt(fd, content) && step(SaveStep::Flush) && ::fsync(fd) == 0;
    err = ok ? 0 : errno;
    const bool closeStep = step(SaveStep::Close);
    if (!closeStep && ok)
        err = errno;
    if (::close(fd) != 0 && ok && closeStep)
        err = errno;
    ok = ok && closeStep && err == 0;
    if (ok && !(step(SaveStep::Rename) && ::rename(tmpl.constData(), encodedPath(path).constData()) == 0)) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(tmpl.constData());
        return false;
    }
    // The new file is in place either way; a folder that cannot be synced only
    // leaves its name less certain across a power cut, so the save stands.
    syncFolder(folder);
    return true;
}

} // namespace

void setSaveFaultHook(SaveFaultHook hook) { faultHook() = std::move(hook); }

ReadResult readSave(const QString &name)
{
    const QString path = savePath(name);
    QByteArray bytes;
    int err = 0;
    if (!readAll(path, bytes, err))
        return {{}, QStringLiteral("Не удалось прочитать файл игрока «%1» (%2): %3.").arg(name, path, describeErrno(err))};
    return decodeSaveFile(name, bytes);
}

ReadResult decodeSaveFile(const QString &name, const QByteArray &bytes)
{
    // The first line is the save text: up to a carriage return, if there is one.
    const qsizetype cr = bytes.indexOf('\r');
    const QByteArray line = cr < 0 ? bytes : bytes.left(cr);
    const qsizetype length = name.size();
    const Decoded d = length > MaxNameLength ? Decoded{{}, DecodeError::BadInput} : decodeSave(Int16(length), line);
    QString problem;
    switch (d.error) {
    case DecodeError::None: return {d.mask, {}};
    case DecodeError::Empty: problem = QStringLiteral("файл пуст"); break;
    case DecodeError::BadInput: problem = QStringLiteral("имя игрока должно содержать от 1 до %1 символов").arg(MaxNameLength); break;
    case DecodeError::FillerTooLong: problem = QStringLiteral("заголовок не соответствует содержимому"); break;
    case DecodeError::CodeOutOfRange: problem = QStringLiteral("содержимое повреждено"); break;
    }
    return {{}, QStringLiteral("Файл игрока «%1» (%2) не удалось прочитать: %3. Файл оставлен без изменений.")
                    .arg(name, savePath(name), problem)};
}

QString writeSave(const QString &name, const QByteArray &mask, RandomSource &rnd)
{
    const QString path = savePath(name);
    const QByteArray text = ScrambleSave(nameLengthOf(name), mask, rnd);
    if (text.isEmpty())
        return QStringLiteral("Не удалось сохранить игрока «%1»: имя должно содержать от 1 до %2 символов.")
            .arg(name).arg(MaxNameLength);
    int err = 0;
    if (!replaceDurably(path, text, err))
        return QStringLiteral("Не удалось сохранить игрока «%1» в файл %2: %3.").arg(name, path, describeErrno(err));
    return {};
}
