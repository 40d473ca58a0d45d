// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "../folder.h"

namespace {

const QString Catalogues = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("morvast_");

// Installing a translator does not hand over its ownership, so the ones in use are kept alive
// here; deleting one takes its texts away.
struct Installed {
    QString language = Language::Own;
    std::unique_ptr<QTranslator> game, toolkit;
};

Installed &installed()
{
    static Installed i;
    return i;
}

// load() also tries shorter names, cut at "_" or ".", so "pt_BR" may be served by the "pt" file.
// Null when nothing loads.
std::unique_ptr<QTranslator> catalogue(const QString &language)
{
    auto t = std::make_unique<QTranslator>();
    if (!t->load(Prefix + language, Catalogues))
        return nullptr;
    return t;
}

// Qt's own texts: beside the Qt in use, or carried by a build that has none (a browser's).
std::unique_ptr<QTranslator> toolkitCatalogue(const QString &language)
{
    auto t = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + language;
    if (t->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || t->load(name, QStringLiteral(":/translations")))
        return t;
    return nullptr;
}

} // namespace

namespace Language {

QStringList shipped()
{
    QStringList languages{Own};
    const QStringList files = entriesNamed(QDir(Catalogues), Prefix, u".qm", QDir::Files, QDir::Name);
    for (const QString &f : files) {
        // "morvast_en.qm" loses its 8-character prefix and the 3 characters of ".qm", which leaves
        // "en".
        const QString language = f.mid(Prefix.size()).chopped(3);
        // The game's own language can have a catalogue too, and it is in the list already.
        if (!languages.contains(language))
            languages.append(language);
    }
    return languages;
}

// Each tag is tried whole and then by language before the next one: "de-AT", "en" among "de" and
// "en" gives "de", although "en" fits exactly.
QString choose(const QStringList &preferred, const QStringList &among)
{
    for (const QString &tag : preferred) {
        // "en-US" and "en_US" alike; the C locale names no language.
        const QString name = QString(tag).replace(u'-', u'_');
        if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
            continue;
        if (among.contains(name))
            return name;
        const QString alone = name.section(u'_', 0, 0).toLower();
        if (among.contains(alone))
            return alone;
    }
    return Own;
}

bool use(const QString &language)
{
    Installed &i = installed();
    // The game's own language has no texts to translate, only its plural forms.
    std::unique_ptr<QTranslator> game = catalogue(language);
    // Checked before anything is removed, so a failed call leaves the last language in use.
    if (!game && language != Own)
        return false;
    // Taken out while they are still alive: the assignments below delete them.
    for (auto *old : {i.game.get(), i.toolkit.get()})
        if (old)
            QCoreApplication::removeTranslator(old);
    i.game = std::move(game);
    // May be null; the switch still succeeds, without a catalogue for Qt's own texts.
    i.toolkit = toolkitCatalogue(language);
    for (auto *t : {i.game.get(), i.toolkit.get()})
        if (t)
            QCoreApplication::installTranslator(t);
    i.language = language;
    return true;
}

QString current() { return installed().language; }

// Each catalogue is loaded just for this lookup and not installed, so the language in use stays as
// it is. A text that a catalogue lacks comes back empty and is skipped.
QStringList inEveryLanguage(const char *context, const char *source)
{
    QStringList texts{QString::fromUtf8(source)};
    for (const QString &language : shipped()) {
        const std::unique_ptr<QTranslator> t = catalogue(language);
        const QString text = t ? t->translate(context, source) : QString();
        if (!text.isEmpty() && !texts.contains(text))
            texts.append(text);
    }
    return texts;
}

} // namespace Language
