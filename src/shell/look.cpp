// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include "../folder.h"
#include "../platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPalette>
#include <QTimer>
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

namespace {
// A notification for screen readers, never seen: shown again with each
// saying, which a screen reader speaks as a notification appears (Orca over
// AT-SPI; Windows' readers over UI Automation). Qt 6.4 tells a changed name
// or description with no text that a reader can speak.
class Herald : public QWidget {
public:
    explicit Herald(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("herald"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
    QStringList lines;
};

class HeraldAccessible : public QAccessibleWidget {
public:
    explicit HeraldAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

[[maybe_unused]] QAccessibleInterface *heraldFactory(const QString &, QObject *object)
{
    if (auto *h = dynamic_cast<Herald *>(object))
        return new HeraldAccessible(h);
    return nullptr;
}

[[maybe_unused]] Herald *heraldOf(QWidget *source)
{
    QWidget *window = source->window();
    for (QObject *child : window->children())
        if (auto *h = dynamic_cast<Herald *>(child))
            return h;
    static const bool installed = (QAccessible::installFactory(heraldFactory), true);
    Q_UNUSED(installed)
    return new Herald(window);
}
} // namespace

void announce(QWidget *source, const QString &text)
{
    if (text.isEmpty())
        return;
    if (const auto &listener = announcementListener())
        listener(text);
    if constexpr (platform::MirrorsScreens) {
        platform::say(text);
    } else {
        // What one key makes said is said together, once its handling is
        // over, after the focus that it moved.
        Herald *h = heraldOf(source);
        if (h->lines.isEmpty())
            QTimer::singleShot(0, h, [h] {
                h->setAccessibleName(std::exchange(h->lines, {}).join(u' '));
                h->hide();
                h->show();
            });
        h->lines << QString(text).replace(u'\n', u' ');
    }
}

void tellFocus(QWidget *widget, int row)
{
    QAccessibleEvent focus(widget, QAccessible::Focus);
    if (row >= 0)
        focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}

bool useCarriedFonts()
{
    const QDir carried(QStringLiteral(":/fonts"));
    const QStringList files = entriesNamed(carried, {}, u".ttf", QDir::Files);
    if (files.isEmpty())
        return false;
    for (const QString &f : files)
        QFontDatabase::addApplicationFont(carried.filePath(f));
    // The faces that keep Arial's and Times New Roman's metrics, and the face
    // the desktop draws unnamed text with.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    return true;
}
