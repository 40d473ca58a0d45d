// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "savefile.h"
#include "../folder.h"
#include "../shell/language.h"

namespace {

// Windows' device names, with or without an extension ("con", "COM1.txt",
// "lpt9 "); the ports take the superscript digits too. Refused everywhere, so
// that a save folder can move to Windows.
bool isReservedWindowsName(const QString &name)
{
    // Only the text before the first dot counts, so "com1.tar.gz" is tested as "COM1", and "lpt9 "
    // loses its space to become "LPT9".
    const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList fixed{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                   QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (fixed.contains(stem))
        return true;
    // The length test makes the match exact, so "COM" and "COM10" pass, and it keeps stem[3] in
    // range.
    if (stem.size() == 4 && (stem.startsWith(QStringLiteral("COM")) || stem.startsWith(QStringLiteral("LPT")))) {
        const QChar d = stem[3];
        return (d >= u'1' && d <= u'9') || d == u'\u00B9' || d == u'\u00B2' || d == u'\u00B3';
    }
    return false;
}

// Carries the translation context. Its name must stay equal to the context string given to
// QT_TRANSLATE_NOOP and inEveryLanguage, or the prompt's translations are not found.
class Registration {
    Q_DECLARE_TR_FUNCTIONS(Registration)
};

} // namespace

QString RegPrompt() { return Registration::tr(RegPromptText); }
QString RegNoNameMessage() { return Registration::tr("Введите имя игрока или выберите его из списка"); }

// The tests run in order and the first that fails supplies the message, so a name with several
// faults reports one at a time.
QString nameProblem(const QString &name)
{
    if (name.isEmpty())
        return Registration::tr("Имя игрока не может быть пустым.");
    if (name.size() > SaveFormat::MaxNameLength)
        return Registration::tr("Имя игрока слишком длинное: не больше %1 символов.").arg(SaveFormat::MaxNameLength);
    if (name.contains(u'/') || name.contains(u'\\'))
        return Registration::tr("Имя игрока не может содержать символы «/» и «\\».");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return Registration::tr("Имя игрока не может содержать управляющие символы.");
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return Registration::tr("Имя игрока не может состоять из одних точек «.» и «..».");
    // The excess doubles as the number in the message, where %n also picks the plural form.
    if (const int excess = nameExcess(name))
        return Registration::tr("Имя игрока слишком длинное для имени файла: сократите его на %n символ(ов).", nullptr, excess);
    for (const QChar c : QStringLiteral(":*?\"<>|"))
        if (name.contains(c))
            return Registration::tr("Имя игрока не может содержать символы : * ? \" < > |.");
    if (isReservedWindowsName(name))
        return Registration::tr("Имя «%1» нельзя использовать: оно зарезервировано в Windows. Выберите другое.").arg(name);
    return {};
}

// Cuts four characters without looking at them, so every entry must already end in ".sav"; dots
// inside a name survive, "a.b.sav" giving "a.b".
QStringList playersFromFiles(const QStringList &fileNames)
{
    QStringList names;
    for (const QString &f : fileNames)
        names.append(f.chopped(4));
    return names;
}

Listing listPlayers()
{
    Listing l;
    l.error = ensureSaveFolder();
    if (!l.error.isEmpty())
        return l;
    // Hidden files too: a name may begin with a dot.
    const QStringList files = entriesNamed(QDir(saveFolder()), {}, u".sav",
                                           QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    l.names = playersFromFiles(files);
    return l;
}

// Both lists are emptied first, so a second start does not add to the first. Mask "101" gives card
// 2 to the computer and cards 1 and 3..36 to the player: 1 and 35 cards.
void distributeMask(Module1 &m, const QByteArray &mask)
{
    m.PlayerCards.clear();
    m.CompCards.clear();
    m.PlayerCardCount = 0;
    m.CompCardCount = 0;
    for (int i = 1; i <= 36; ++i) {
        // Cards count from 1 and mask bytes from 0. The size test comes first so that a short mask
        // is not read past its end; bytes after the 36th are ignored.
        if (i <= mask.size() && mask[i - 1] == '0') {
            // The count before its increment is the next free index, and rising i keeps the list
            // in ascending order.
            setAt(m.CompCards, m.CompCardCount.value(), i);
            m.CompCardCount += 1;
        } else {
            setAt(m.PlayerCards, m.PlayerCardCount.value(), i);
            m.PlayerCardCount += 1;
        }
    }
}

StartKind classifyStart(const QString &text, const QStringList &listed)
{
    // Built once, which a later language change does not upset, since the list covers every
    // language.
    static const QStringList prompts = Language::inEveryLanguage("Registration", RegPromptText);
    if (prompts.contains(text))
        return StartKind::NoName;
    return listed.contains(text, Qt::CaseSensitive) ? StartKind::Registered : StartKind::NewPlayer;
}

// The name and cards in m change only after every step that can fail, so an error leaves the
// previous player there.
QString startPlayer(Module1 &m, const QString &text, const QStringList &listed)
{
    QByteArray mask;
    switch (classifyStart(text, listed)) {
    case StartKind::NoName:
        return RegNoNameMessage();
    case StartKind::Registered: {
        const ReadResult r = readSave(text);
        if (!r.error.isEmpty())
            return r.error;
        mask = r.mask;
        break;
    }
    case StartKind::NewPlayer: {
        // Must precede savePath, so that a name with a slash never becomes part of a path.
        const QString problem = nameProblem(text);
        if (!problem.isEmpty())
            return problem;
        // A name the file system does not tell apart from a registered one
        // (letter case) must not overwrite that player's file.
        if (QFileInfo::exists(savePath(text)))
            return Registration::tr("Файл для имени «%1» уже существует (%2): такой игрок уже есть. Выберите его из списка или введите другое имя.")
                .arg(text, savePath(text));
        if (const QString folder = ensureSaveFolder(); !folder.isEmpty())
            return folder;
        // Needs m.Rnd to be set. The file is written before the state takes the player, so a
        // failed write starts no game.
        if (const QString err = writeSave(text, InitialMask, *m.Rnd); !err.isEmpty())
            return err;
        mask = InitialMask;
        break;
    }
    }
    m.PlayerName = text;
    distributeMask(m, mask);
    return {};
}
