// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile.h"

#include "../cards/catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include "../platform.h"

namespace {
class SaveFile {
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};
} // namespace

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
    case ENOENT: return SaveFile::tr("файл или папка не найдены");
    case EACCES:
    case EPERM: return SaveFile::tr("нет прав доступа");
    case ENOSPC: return SaveFile::tr("на диске нет места");
#ifdef EDQUOT
    case EDQUOT: return SaveFile::tr("превышена дисковая квота");
#endif
    case EFBIG: return SaveFile::tr("превышен допустимый размер файла");
    case EROFS: return SaveFile::tr("диск доступен только для чтения");
    case ENAMETOOLONG: return SaveFile::tr("слишком длинное имя файла");
    case ENOTDIR: return SaveFile::tr("часть пути не является папкой");
    case EISDIR: return SaveFile::tr("по этому пути находится папка");
    case EIO: return SaveFile::tr("ошибка ввода-вывода");
    case EEXIST: return SaveFile::tr("файл с таким именем уже существует");
    default: return SaveFile::tr("системная ошибка %1 (%2)").arg(err).arg(QString::fromLocal8Bit(std::strerror(err)));
    }
}

QString ensureSaveFolder()
{
    const QFileInfo info(saveFolder());
    if (info.isDir())
        return {};
    platform::clearError();
    if (info.exists() || !QDir().mkdir(saveFolder())) {
        const int err = info.exists() ? ENOTDIR : platform::lastError();
        return SaveFile::tr("Не удалось создать папку для сохранений «%1»: %2.")
            .arg(QDir::current().absoluteFilePath(saveFolder()), describeErrno(err));
    }
    return {};
}

namespace {

// Reads a whole file; false with err set on failure.
bool readAll(const QString &path, QByteArray &out, int &err)
{
    QFile f(path);
    platform::clearError();
    if (!f.open(QIODevice::ReadOnly)) {
        err = platform::lastError();
        return false;
    }
    out = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        err = platform::lastError();
        return false;
    }
    return true;
}

SaveFaultHook &faultHook()
{
    static SaveFaultHook hook;
    return hook;
}

// Runs one step of a save; an injected fault looks like the system's own.
bool step(SaveStep s, int &err)
{
    if (const int injected = faultHook() ? faultHook()(s) : 0) {
        err = injected;
        return false;
    }
    return true;
}

bool writeAll(QFile &f, const QByteArray &bytes, int &err)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        if (!step(SaveStep::Write, err))
            return false;
        platform::clearError();
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            err = platform::lastError();
            return false;
        }
        done += n;
    }
    return true;
}

// Temporary files are the save file's name with a dot before it and a random
// part and ".tmp" after it: never a ".sav" file, so never a player's file,
// and recognised by that exact shape alone.
const QString TempSuffix = QStringLiteral(".tmp");
constexpr int TempRandomLength = 6;

QString tempName(const QString &fileName, const QString &random) { return u'.' + fileName + u'.' + random + TempSuffix; }

bool isAlnum(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

bool isOwnTemp(const QString &candidate, const QString &fileName)
{
    const QString prefix = u'.' + fileName + u'.';
    if (candidate.size() != prefix.size() + TempRandomLength + TempSuffix.size() || !candidate.startsWith(prefix)
        || !candidate.endsWith(TempSuffix))
        return false;
    for (int i = prefix.size(); i < prefix.size() + TempRandomLength; ++i)
        if (!isAlnum(candidate[i]))
            return false;
    return true;
}

// A save cut short by a crash or a kill leaves its temporary file behind;
// the player's next save clears them, so they do not pile up.
void removeOrphans(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isOwnTemp(f, fileName))
            QFile::remove(dir.filePath(f));
}

TempNameSource &tempNameSource()
{
    static TempNameSource source;
    return source;
}

QString randomTempPart()
{
    if (tempNameSource())
        return tempNameSource()();
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (int i = 0; i < TempRandomLength; ++i)
        random += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return random;
}

// Creates a new temporary file beside the save file, never over an existing
// one: a name that is taken, by another program or another copy of the game,
// is passed over for another.
bool createTemp(const QString &folder, const QString &fileName, QFile &tmp, int &err)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp.setFileName(folder + u'/' + tempName(fileName, randomTempPart()));
        if (!step(SaveStep::CreateTemp, err))
            return false;
        platform::clearError();
        if (tmp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        err = platform::lastError();
        if (err != EEXIST)
            return false;
    }
    return false;
}

// In place, as a folder that takes no new file still lets an existing file
// change, and as the format allows: bytes beyond the new text stay.
bool writeInPlace(const QString &path, const QByteArray &text, int &err)
{
    QFile f(path);
    platform::clearError();
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        err = platform::lastError();
        return false;
    }
    const bool ok = writeAll(f, text, err) && step(SaveStep::Flush, err) && platform::syncFile(f, err);
    f.close();
    return ok;
}

// The new text, followed by whatever the old file held beyond it unless the
// whole file is new, written to a temporary file that replaces the old one
// only once it is safely on disk.
bool replaceDurably(const QString &path, const QByteArray &text, int &err, bool keepTail)
{
    const QFileInfo old(path);
    const bool exists = old.exists();
    QByteArray content = text;
    if (keepTail && exists && old.size() > text.size()) {
        QByteArray bytes;
        if (!readAll(path, bytes, err))
            return false;
        content += bytes.mid(text.size());
    }

    const QString folder = old.path(), fileName = old.fileName();
    removeOrphans(folder, fileName);
    // A file from elsewhere whose name leaves no room for a temporary name
    // beside it is still the player's collection: it is rewritten in place.
    if (!tempNameFits(fileName)) {
        if (exists)
            return writeInPlace(path, text, err);
        err = ENAMETOOLONG;
        return false;
    }
    QFile tmp;
    if (!createTemp(folder, fileName, tmp, err)) {
        if ((err == EACCES || err == EPERM || err == EROFS) && exists)
            return writeInPlace(path, text, err);
        return false;
    }
    // The new file keeps the old one's permissions; a first save gets what any
    // new file gets.
    if (exists)
        tmp.setPermissions(QFile::permissions(path));
    bool ok = writeAll(tmp, content, err) && step(SaveStep::Flush, err) && platform::syncFile(tmp, err);
    if (!step(SaveStep::Close, err))
        ok = false;
    tmp.close();
    if (ok && tmp.error() != QFileDevice::NoError) {
        err = EIO;
        ok = false;
    }
    ok = ok && step(SaveStep::Rename, err) && platform::replaceFile(tmp.fileName(), path, err);
    if (!ok) {
        QFile::remove(tmp.fileName());
        return false;
    }
    // The new file is in place either way; a folder that cannot be synced only
    // leaves its name less certain across a power cut, so the save stands.
    int ignored = 0;
    if (step(SaveStep::SyncFolder, ignored))
        platform::syncFolder(folder, ignored);
    return true;
}

} // namespace

bool tempNameFits(const QString &fileName)
{
    return tempName(fileName, QString(TempRandomLength, u'X')).toUtf8().size() <= MaxFileNameBytes;
}

int nameExcess(const QString &name)
{
    int excess = 0;
    while (excess < name.size() && !tempNameFits(name.left(name.size() - excess) + QStringLiteral(".sav")))
        ++excess;
    return excess;
}

void setSaveFaultHook(SaveFaultHook hook) { faultHook() = std::move(hook); }
void setTempNameSource(TempNameSource source) { tempNameSource() = std::move(source); }

ReadResult readSave(const QString &name)
{
    const QString path = savePath(name);
    QByteArray bytes;
    int err = 0;
    if (!readAll(path, bytes, err))
        return {{}, SaveFile::tr("Не удалось прочитать файл игрока «%1» (%2): %3.").arg(name, path, describeErrno(err))};
    return decodeSaveFile(name, bytes);
}

bool isCollection(const QByteArray &mask)
{
    if (mask.size() < DeckSize)
        return false;
    for (int i = 0; i < DeckSize; ++i)
        if (mask[i] != '0' && mask[i] != '1')
            return false;
    return true;
}

QString collectionProblem(const QString &name, const QByteArray &bytes, QByteArray *mask)
{
    // The first line is the save text: up to a carriage return, if there is one.
    const qsizetype cr = bytes.indexOf('\r');
    const QByteArray line = cr < 0 ? bytes : bytes.left(cr);
    const qsizetype length = name.size();
    const Decoded d = length > MaxNameLength ? Decoded{{}, DecodeError::BadInput} : decodeSave(Int16(length), line);
    switch (d.error) {
    case DecodeError::None:
        if (!isCollection(d.mask))
            return SaveFile::tr("в нём нет коллекции карт");
        if (mask)
            *mask = d.mask;
        return {};
    case DecodeError::Empty: return SaveFile::tr("файл пуст");
    case DecodeError::BadInput: return SaveFile::tr("имя игрока должно содержать от 1 до %1 символов").arg(MaxNameLength);
    case DecodeError::FillerTooLong: return SaveFile::tr("заголовок не соответствует содержимому");
    case DecodeError::CodeOutOfRange: break;
    }
    return SaveFile::tr("содержимое повреждено");
}

ReadResult decodeSaveFile(const QString &name, const QByteArray &bytes)
{
    QByteArray mask;
    const QString problem = collectionProblem(name, bytes, &mask);
    if (problem.isEmpty())
        return {mask, {}};
    return {{}, SaveFile::tr("Файл игрока «%1» (%2) не удалось прочитать: %3. Файл оставлен без изменений.")
                    .arg(name, savePath(name), problem)};
}

namespace {
QString store(const QString &name, const QByteArray &text, bool keepTail)
{
    int err = 0;
    if (!replaceDurably(savePath(name), text, err, keepTail))
        return SaveFile::tr("Не удалось сохранить игрока «%1» в файл %2: %3.").arg(name, savePath(name), describeErrno(err));
    return {};
}
} // namespace

QString writeSaveFile(const QString &name, const QByteArray &bytes) { return store(name, bytes, false); }

QString writeSave(const QString &name, const QByteArray &mask, RandomSource &rnd)
{
    const QByteArray text = ScrambleSave(nameLengthOf(name), mask, rnd);
    if (text.isEmpty())
        return SaveFile::tr("Не удалось сохранить игрока «%1»: имя должно содержать от 1 до %2 символов.")
            .arg(name).arg(MaxNameLength);
    return store(name, text, true);
}
