// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmrules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScroller>
#include <QTextEdit>
#include <QVBoxLayout>

#include "../platform.h"
#include "look.h"
#include "rulestext.h"

namespace {

QPointer<FrmRules> &current()
{
    static QPointer<FrmRules> rules;
    return rules;
}

// The window the rules open over: the active one, else the topmost shown.
QWidget *over()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    const auto windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized())
            return *it;
    return nullptr;
}

struct F1Listener : QObject {
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Seen once, by the widget it goes to, not also by its window.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                FrmRules::openOver();
                return true;
            }
        }
        return false;
    }
};

} // namespace

FrmRules *FrmRules::shown() { return current(); }

FrmRules *FrmRules::openOver()
{
    if (FrmRules *r = current()) {
        r->raise();
        r->activateWindow();
        return r;
    }
    auto *r = new FrmRules(over());
    current() = r;
    r->show();
    r->activateWindow();
    return r;
}

void FrmRules::listenForF1(QObject *owner) { qApp->installEventFilter(new F1Listener(owner)); }

FrmRules::FrmRules(QWidget *parent) : QDialog(parent), gaveTheKeys_(QApplication::focusWidget())
{
    setObjectName(QStringLiteral("frmRules"));
    setWindowTitle(tr("Правила"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Nothing of the game moves while it is read.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Inside the smallest page the game fits, the table's size.
    setFixedSize(600, 440);

    auto *text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("txtRules"));
    text->setAccessibleName(tr("Правила игры"));
    text->setFont(screenFont(QStringLiteral("Times New Roman"), 12, false));
    // Read only, with a caret the keys move line by line, as a screen reader reads.
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    const auto where = platform::MirrorsScreens ? RulesText::Where::Browser : RulesText::Where::Desktop;
    text->setHtml(RulesText::html(RulesText::blocks(where)));
    // A finger scrolls it as it scrolls a page.
    QScroller::grabGesture(text->viewport(), QScroller::TouchGesture);

    auto *close = new QPushButton(tr("Закрыть"), this);
    close->setObjectName(QStringLiteral("cmbClose"));
    close->setDefault(true);
    close->setAutoDefault(true);
    connect(close, &QPushButton::clicked, this, &FrmRules::cmbClose_Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    setTabOrder(text, close);
    text->setFocus();

    connect(this, &QDialog::finished, this, [this] {
        if (QWidget *had = gaveTheKeys_; had && had->isVisible() && had->isEnabled()) {
            had->activateWindow();
            had->setFocus();
        }
    });
}

void FrmRules::cmbClose_Click() { accept(); }
