// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

namespace {

// The desktop's role as the browser names it; "" is plain text, and a role
// not here is no element of its own: its children stand in its place.
QString ariaRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Dialog:
    case QAccessible::Window: return QStringLiteral("dialog");
    case QAccessible::AlertMessage: return QStringLiteral("alertdialog");
    case QAccessible::PushButton: return QStringLiteral("button");
    case QAccessible::EditableText: return QStringLiteral("textbox");
    case QAccessible::ComboBox: return QStringLiteral("combobox");
    case QAccessible::List: return QStringLiteral("listbox");
    case QAccessible::ListItem: return QStringLiteral("option");
    case QAccessible::Graphic: return QStringLiteral("img");
    case QAccessible::Grouping:
    case QAccessible::Border: return QStringLiteral("group");
    case QAccessible::StaticText: return QString();
    default: return QStringLiteral("-");
    }
}

void describeInto(QAccessibleInterface *iface, QJsonArray &into, bool inCombo, int depth)
{
    if (!iface || !iface->isValid() || depth > 24)
        return;
    const QAccessible::State state = iface->state();
    const QAccessible::Role role = iface->role();
    // A combo box's list is hidden while it is closed, and its names are
    // still what Down and Up move through.
    if (state.invisible && !(inCombo && (role == QAccessible::List || role == QAccessible::ListItem)))
        return;
    // The window's own frame, title bar and scroll bars are nothing a player reaches.
    if (role == QAccessible::TitleBar || role == QAccessible::ScrollBar || role == QAccessible::MenuBar)
        return;
    QJsonArray items;
    for (int i = 0; i < iface->childCount(); ++i)
        describeInto(iface->child(i), items, inCombo || role == QAccessible::ComboBox, depth + 1);
    QString aria = ariaRole(role);
    QString name = iface->text(QAccessible::Name);
    QString value = iface->text(QAccessible::Value);
    bool focused = state.focused;
    // A text to read, not to type into (the rules): a document of its lines.
    if (role == QAccessible::EditableText && state.readOnly && state.multiLine)
        aria = QStringLiteral("document");
    // The main window is the page's canvas, which bears its name; another
    // window of its own (the exit screen) is a dialog named by its title.
    if (const QWidget *w = qobject_cast<const QWidget *>(iface->object()); w && w->isWindow()) {
        if (qobject_cast<const QMainWindow *>(w))
            aria = QStringLiteral("-");
        else if (aria == QLatin1String("-"))
            aria = QStringLiteral("dialog");
        if (aria == QLatin1String("dialog") && name.isEmpty())
            name = w->windowTitle();
    }
    // A list's current item says it has the focus whether or not the list has it.
    if (role == QAccessible::List && !focused) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            QJsonObject item = items[i].toObject();
            item.remove(QLatin1String("focused"));
            items[i] = item;
        }
    }
    // A combo box one types into is one element in a browser, named as its
    // line edit is, and the list of what it offers.
    if (role == QAccessible::ComboBox) {
        for (qsizetype i = items.size() - 1; i >= 0; --i) {
            const QJsonObject item = items[i].toObject();
            if (item[QLatin1String("role")] == QLatin1String("textbox")) {
                name = item[QLatin1String("name")].toString();
                value = item[QLatin1String("value")].toString();
                focused = focused || item[QLatin1String("focused")].toBool();
                items.removeAt(i);
            }
        }
    }
    // A group or a text without a name is only what is in it.
    if (aria == QLatin1String("-") || ((aria.isEmpty() || aria == QLatin1String("group")) && name.isEmpty())) {
        for (const auto &item : items)
            into.append(item);
        return;
    }
    QJsonObject node{{QStringLiteral("id"), QString::number(QAccessible::uniqueId(iface))},
                     {QStringLiteral("role"), aria},
                     {QStringLiteral("name"), name}};
    if (!value.isEmpty() && value != name)
        node.insert(QStringLiteral("value"), value);
    if (focused)
        node.insert(QStringLiteral("focused"), true);
    if (state.selected)
        node.insert(QStringLiteral("selected"), true);
    if (state.disabled)
        node.insert(QStringLiteral("disabled"), true);
    if (role == QAccessible::ComboBox)
        node.insert(QStringLiteral("expanded"), bool(state.expanded));
    if (!items.isEmpty())
        node.insert(QStringLiteral("items"), items);
    into.append(node);
}

struct Follower : QObject {
    std::function<void(const QByteArray &)> sink;
    QByteArray last;
    bool due = false;

    explicit Follower(std::function<void(const QByteArray &)> tell) : sink(std::move(tell))
    {
        qApp->installEventFilter(this);
        // The first description once the first screen is up, not before it is painted.
        schedule();
    }
    // Once, after the handler of the event that is running: the events of
    // one handler are described together.
    void schedule()
    {
        if (due)
            return;
        due = true;
        QTimer::singleShot(0, this, &Follower::tell);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
        case QEvent::FocusIn:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::WindowActivate:
            if (watched->isWidgetType())
                schedule();
            break;
        default:
            break;
        }
        return false;
    }
    void tell()
    {
        due = false;
        QByteArray now = Reader::describe();
        if (now != last) {
            last = std::move(now);
            sink(last);
        }
    }
};

} // namespace

namespace Reader {

QByteArray describe()
{
    QJsonArray windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        // An open combo box's list is a window of its own too, which the
        // combo box already tells, inside its dialog.
        if (w->isVisible() && !w->inherits("QComboBoxPrivateContainer"))
            describeInto(QAccessible::queryAccessibleInterface(w), windows, false, 0);
    return QJsonDocument(windows).toJson(QJsonDocument::Compact);
}

std::unique_ptr<QObject> follow(std::function<void(const QByteArray &description)> tell)
{
    return std::make_unique<Follower>(std::move(tell));
}

} // namespace Reader
