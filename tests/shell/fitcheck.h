// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text fits where it is shown, in every language: no label, button,
// caption, list entry or field cuts its text, and no two texts overlap. Each
// screen is measured with its longest texts (the longest card names, the
// labels' longest endings). The same walk runs as a test on the desktop and
// as a probe in a browser, whose faces are drawn by Qt's own rasterizer.

#include "cards/catalogue.h"
#include "game/rules.h"
#include "harness.h"
#include "shell/frmrules.h"
#include "shell/frmunload.h"
#include "stakes/transfer.h"

namespace fit {

// Where a widget's text is drawn, in the screen's coordinates, and whether it fits.
struct Placed {
    QString what;
    QRect text;
    bool fits;
};

inline QString nameOf(const QWidget *w) { return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(); }

inline std::optional<Placed> place(QWidget *screen, QWidget *w)
{
    if (!w->isVisibleTo(screen))
        return std::nullopt;
    const QPoint at = w->mapTo(screen, QPoint(0, 0));
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return std::nullopt;
        const QRect box = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = l->fontMetrics().boundingRect(box, flags, l->text());
        return Placed{nameOf(l) + " «" + l->text() + "»", need.translated(at), box.contains(need)};
    }
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        const int need = b->fontMetrics().horizontalAdvance(b->text()) + 8; // the frame and a little air
        const QRect text(at.x() + (b->width() - need) / 2, at.y(), need, b->height());
        return Placed{nameOf(b) + " «" + b->text() + "»", text, need <= b->width()};
    }
    // A field the player types into scrolls its text, as a name of 128
    // characters needs: only where it lies is measured.
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit())
        return Placed{nameOf(c), QRect(c->lineEdit()->mapTo(screen, QPoint(0, 0)), c->lineEdit()->size()), true};
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        const QRect box = e->contentsRect().adjusted(4, 0, -4, 0);
        const int need = e->fontMetrics().horizontalAdvance(e->text());
        return Placed{nameOf(e) + " «" + e->text() + "»", QRect(at + box.topLeft(), box.size()), need <= box.width()};
    }
    return std::nullopt;
}

// What does not fit on a screen: texts cut, texts over each other, list
// entries wider than the list, a caption wider than its title bar.
inline QStringList problems(QWidget *screen, const QString &title, int titleWidth)
{
    QStringList found;
    std::vector<Placed> texts;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        if (qobject_cast<QComboBox *>(w->parentWidget()))
            continue; // the combo box's own line edit is measured as the combo's
        if (auto p = place(screen, w)) {
            if (!p->fits)
                found << "cut: " + p->what;
            texts.push_back(*p);
        }
        // A text that scrolls down wraps at its width and never scrolls sideways.
        if (auto *t = qobject_cast<QTextEdit *>(w); t && t->document()->idealWidth() > t->viewport()->width())
            found << "cut: " + nameOf(t) + " is wider than its view";
        if (auto *list = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i) {
                const int need = list->fontMetrics().horizontalAdvance(list->item(i)->text()) + 6;
                if (need > list->viewport()->width())
                    found << "cut: " + nameOf(list) + " entry «" + list->item(i)->text() + "»";
            }
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].text.intersects(texts[j].text))
                found << "overlap: " + texts[i].what + " and " + texts[j].what;
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    if (QFontMetrics(titleFont).horizontalAdvance(title) > titleWidth)
        found << "cut: caption «" + title + "»";
    return found;
}

// The widest of the texts a control can show.
inline QString longest(const QStringList &texts, const QFontMetrics &m)
{
    return *std::max_element(texts.begin(), texts.end(),
                             [&](const QString &a, const QString &b) { return m.horizontalAdvance(a) < m.horizontalAdvance(b); });
}
inline QStringList cardTitles()
{
    QStringList titles;
    for (int i = 1; i <= DeckSize; ++i)
        titles << CardTitle(CardName(i));
    return titles;
}

struct Fit : Harness {
    explicit Fit(const QString &language) : Harness(CardPictures::Start::Here, language)
    {
        rnd.endless = true;
        main->MDIForm_Load();
        settle();
    }
    QStringList check(const QString &screen)
    {
        screens().show(id(screen));
        settle();
        ScreenWindow *w = window(screen);
        // The title bar leaves room for its buttons: three of them at most.
        return problems(w->widget(), w->windowTitle(), w->width() - 3 * 20 - 8);
    }
};

// What does not fit on any screen in `language`.
inline QStringList problemsIn(const QString &language)
{
    Fit f(language);
    QStringList found = f.check("frmReg");

    // The stake screen with every card: the list's longest names.
    f.state.PlayerName = "Fit";
    for (int i = 1; i <= DeckSize; ++i)
        setAt(f.state.PlayerCards, i - 1, i);
    f.state.PlayerCardCount = DeckSize - 1; // the computer keeps the last, so the table can open
    setAt(f.state.CompCards, 0, DeckSize);
    f.state.CompCardCount = 1;
    f.screens().unloadAll();
    found += f.check("frmCard");

    // The table, each label with its longest caption.
    f.screens().show(ScreenId::Game);
    QWidget *table = f.window("frmGame")->widget();
    const QFontMetrics m = table->findChild<QLabel *>("lblMoe1")->fontMetrics();
    QStringList points;
    for (const char *suffix : {"", Rules::BustSuffix, Rules::TwoAcesSuffix, Rules::FiveCardsSuffix, Rules::TieSuffix})
        points << Rules::pointsText(29) + Rules::text(suffix) << Rules::pointsText(-9) + Rules::text(suffix);
    for (const char *label : {"lblMoe1", "lblComp1"})
        table->findChild<QLabel *>(label)->setText(longest(points, m));
    for (const char *label : {"lblMoe2", "lblComp2"})
        table->findChild<QLabel *>(label)->setText(Rules::winsText(-32768));
    table->findChild<QLabel *>("lblBalans")->setText(Rules::balanceText(-32768));
    auto *comp = table->findChild<QLabel *>("lblComp");
    QStringList stakes;
    for (const QString &title : cardTitles())
        stakes << QCoreApplication::translate("FrmGame", "Компьютер поставил %1").arg(title);
    comp->setText(longest(stakes, comp->fontMetrics()));
    found += f.check("frmGame");
    for (const char *button : {"cmbNext", "cmbStop"})
        table->findChild<QWidget *>(button)->show();
    found += f.check("frmGame");

    // The outcome screens, each message with its longest card.
    f.state.CompStake = CardName(DeckSize);
    f.state.PlayerStake = CardName(1);
    for (const auto &[screen, label, message] :
         {std::tuple{"FrmVins", "lblVins", "Поздравляю! Вы выиграли %1. Теперь это ваша карта."},
          std::tuple{"frmLose", "lblLose", "Поражение. Вы проиграли %1. Теперь это карта компьютера"}}) {
        auto *l = f.window(screen)->widget()->findChild<QLabel *>(label);
        QStringList texts;
        for (const QString &title : cardTitles())
            texts << QCoreApplication::translate("Transfer", message).arg(title);
        l->setText(longest(texts, l->fontMetrics()));
        found += f.check(screen);
    }

    FrmUnload farewell(QMargins{});
    found += problems(&farewell, QString(), INT_MAX);

    // The rules, over the table: within the table's size, its close button
    // inside. Its title bar is the window system's, with its close button.
    FrmRules *rules = FrmRules::openOver();
    QApplication::processEvents();
    const QSize tableSize = f.window("frmGame")->size();
    if (rules->width() > tableSize.width() || rules->height() > tableSize.height())
        found << "cut: frmRules is larger than the table";
    found += problems(rules, rules->windowTitle(), rules->width() - 20 - 8);
    delete rules;
    return found;
}

} // namespace fit
