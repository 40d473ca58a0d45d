// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include "../platform.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

const QColor SystemColor11(0xD4, 0xD0, 0xC8);

// Sizes may be fractional, but must be above zero: Qt refuses others with a warning.
QFont screenFont(const QString &family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void fillBackground(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    // A plain child widget otherwise lets its parent's background show through, whatever its
    // palette says.
    w->setAutoFillBackground(true);
}

namespace {
// Empty until a listener is set; setting an empty function turns listening off again.
std::function<void(const QString &)> &announcementListener()
{
    static std::function<void(const QString &)> listener;
    return listener;
}
} // namespace

void setAnnouncementListener(std::function<void(const QString &text)> listener)
{
    announcementListener() = std::move(listener);
}

void announce(QWidget *source, const QString &text)
{
    if (text.isEmpty())
        return;
    // Tested first because calling an empty std::function throws. The listener hears the text in
    // addition to the platform, not in its place.
    if (const auto &listener = announcementListener())
        listener(text);
    platform::say(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(source)
#endif
}

bool useCarriedFonts()
{
    const QDir carried(QStringLiteral(":/fonts"));
    const QStringList files = carried.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    // With nothing carried, this leaves the substitutions and the application font as they were.
    if (files.isEmpty())
        return false;
    for (const QString &f : files)
        QFontDatabase::addApplicationFont(carried.filePath(f));
    // The faces that keep Arial's and Times New Roman's metrics, and the face
    // the desktop draws unnamed text with.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // A substitution counts only when the named family is missing, so screenFont() callers go on
    // asking for the usual names.
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    return true;
}
