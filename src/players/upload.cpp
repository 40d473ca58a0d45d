// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload.h"

#include <QFileInfo>

#include "registration.h"
#include "savefile.h"

UploadVerdict receiveUpload(const QString &fileName, const QByteArray &bytes, bool replace, const QString &inPlay)
{
    const auto refuse = [&](const QString &why) {
        return UploadVerdict{UploadVerdict::Refused, {}, QStringLiteral("Файл «%1» не загружен: %2").arg(fileName, why)};
    };
    const QString suffix = QStringLiteral(".sav");
    if (!fileName.endsWith(suffix) || fileName.size() == suffix.size())
        return refuse(QStringLiteral("файл игрока называется именем игрока с окончанием «.sav»."));
    const QString name = fileName.chopped(suffix.size());
    if (const QString problem = nameProblem(name); !problem.isEmpty())
        return refuse(problem);
    if (bytes.size() > MaxUploadBytes)
        return refuse(QStringLiteral("он слишком велик для файла игрока."));
    if (const QString problem = collectionProblem(name, bytes); !problem.isEmpty())
        return refuse(problem + u'.');
    if (name == inPlay)
        return refuse(QStringLiteral("игрок «%1» сейчас в игре, его коллекцию нельзя заменить.").arg(name));
    if (QFileInfo::exists(savePath(name)) && !replace)
        return {UploadVerdict::Ask, name,
                QStringLiteral("Игрок «%1» уже есть. Заменить его коллекцию коллекцией из файла «%2»?").arg(name, fileName)};
    if (const QString folder = ensureSaveFolder(); !folder.isEmpty())
        return {UploadVerdict::Refused, name, folder};
    if (const QString err = writeSaveFile(name, bytes); !err.isEmpty())
        return {UploadVerdict::Refused, name, err};
    return {UploadVerdict::Stored, name,
            QStringLiteral("Коллекция игрока «%1» загружена. Он появится в списке игроков после перезагрузки страницы.").arg(name)};
}
