// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include "registration.h"
#include "savefile.h"

namespace {

class Upload {
    Q_DECLARE_TR_FUNCTIONS(Upload)
};

// Whether the file's header was written for a name of this length: the writer
// always draws 4 to 19 tail fillers and puts twice their count into the
// header, so another length leaves an odd remainder or a count out of range.
bool writtenForLength(qsizetype length, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    const qsizetype twice = static_cast<unsigned char>(bytes[0]) - length - SaveFormat::StartOffset - SaveFormat::HeaderOffset;
    return twice % 2 == 0 && twice / 2 >= 4 && twice / 2 <= 19;
}

bool holdsCollectionOf(const QString &name, const QByteArray &bytes)
{
    return collectionProblem(name, bytes).isEmpty() && writtenForLength(name.size(), bytes);
}

// The names a browser may have made of the player's name when it saved the
// download: a copy's number added (Chromium "Лиса (1)", Firefox "Лиса(1)",
// Safari "Лиса-1"), a leading dot dropped (Chromium and Firefox).
QStringList namesBeforeTheBrowser(const QString &stem)
{
    static const QRegularExpression copy(QStringLiteral("^(.+?)(?: ?\\(\\d{1,4}\\)|-\\d{1,4})$"));
    QStringList bases{stem};
    if (const auto m = copy.match(stem); m.hasMatch())
        bases.append(m.captured(1));
    QStringList names;
    for (const QString &base : bases) {
        if (base != stem)
            names.append(base);
        if (!base.startsWith(u'.'))
            names.append(u'.' + base);
    }
    return names;
}

// A leading dot made an underscore keeps the name's length, and so the file
// reads as either: it is taken as the player with the dot only where that
// player is registered and the one with the underscore is not.
QString dotMadeUnderscore(const QString &name)
{
    if (!name.startsWith(u'_'))
        return name;
    const QString dotted = u'.' + name.mid(1);
    return QFileInfo::exists(savePath(dotted)) && !QFileInfo::exists(savePath(name)) ? dotted : name;
}

} // namespace

UploadVerdict receiveUpload(const QString &fileName, const QByteArray &bytes, bool replace, const QString &inPlay)
{
    const auto refuse = [&](const QString &why) {
        return UploadVerdict{UploadVerdict::Refused, {}, Upload::tr("Файл «%1» не загружен: %2").arg(fileName, why)};
    };
    const QString suffix = QStringLiteral(".sav");
    if (!fileName.endsWith(suffix) || fileName.size() == suffix.size())
        return refuse(Upload::tr("файл игрока называется именем игрока с окончанием «.sav»."));
    if (bytes.size() > MaxUploadBytes)
        return refuse(Upload::tr("он слишком велик для файла игрока."));
    const QString stem = fileName.chopped(suffix.size());
    // The file's own name comes first; another is taken only where the file
    // holds that player's collection exactly and the own name does not. Its
    // name then passes the rules like any other: a bad one is named as such.
    QString name = stem;
    if (!holdsCollectionOf(stem, bytes)) {
        for (const QString &before : namesBeforeTheBrowser(stem))
            if (holdsCollectionOf(before, bytes)) {
                name = before;
                break;
            }
    }
    name = dotMadeUnderscore(name);
    if (const QString problem = nameProblem(name); !problem.isEmpty())
        return refuse(problem);
    if (const QString problem = collectionProblem(name, bytes); !problem.isEmpty())
        return refuse(problem + u'.');
    // Said first, so that the player knows whose collection the rest is about.
    const QString renamed = name == stem ? QString()
        : Upload::tr("Файл «%1» — это файл игрока «%2»: браузер изменил его имя при скачивании. ").arg(fileName, name);
    if (name == inPlay)
        return {UploadVerdict::Refused, {}, renamed + Upload::tr("Файл «%1» не загружен: игрок «%2» сейчас в игре, его коллекцию нельзя заменить.").arg(fileName, name)};
    if (QFileInfo::exists(savePath(name)) && !replace)
        return {UploadVerdict::Ask, name,
                renamed + Upload::tr("Игрок «%1» уже есть. Заменить его коллекцию коллекцией из файла «%2»?").arg(name, fileName)};
    if (const QString folder = ensureSaveFolder(); !folder.isEmpty())
        return {UploadVerdict::Refused, name, folder};
    if (const QString err = writeSaveFile(name, bytes); !err.isEmpty())
        return {UploadVerdict::Refused, name, err};
    return {UploadVerdict::Stored, name,
            renamed + Upload::tr("Коллекция игрока «%1» загружена. Он появится в списке игроков после перезагрузки страницы.").arg(name)};
}
